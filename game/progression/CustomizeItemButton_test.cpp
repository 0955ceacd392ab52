/*
 * Drives item buttons through real click events in a test world and checks which ones stay
 * selected and which marks show. Make builds an object with the components a button works with and
 * a fresh data asset, and Tap fires its click. No button gets a content item, so every one counts
 * as unavailable.
 */
#include "game/progression/CustomizeItemButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeObjectDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {
namespace {

// Stores the flag and nothing else, so a button can be selected without any visuals.
class Flag : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override { _isSelected = value; }
};

class ItemButton : public CustomizeItemButton {
 public:
  const CustomizeItemDataSO* CustomizeItemData() const override { return item.get(); }
  std::shared_ptr<CustomizeItemDataSO> item;
};

using Kind = CharacterCustomizeItemType;

class CustomizeItemButtonTest : public ::testing::Test {
 protected:
  // Any slot but None yields an accessory asset; the default yields a plain object asset. Button
  // and Flag go on first, so they are already there when ItemButton is added.
  ItemButton* Make(Kind kind, AccessoryType slot = AccessoryType::None) {
    Engine::GameObject* object = Engine::GameObject::Create("item");
    object->AddComponent<Engine::UI::Button>();
    object->AddComponent<Flag>();
    auto* button = object->AddComponent<ItemButton>();
    std::shared_ptr<CustomizeItemDataSO> item;
    if (slot != AccessoryType::None) {
      auto accessory = std::make_shared<CustomizeAccessoryObjectDataSO>();
      accessory->SetAccessoryType(slot);
      item = accessory;
    } else {
      item = std::make_shared<CustomizeObjectDataSO>();
    }
    item->SetCharacterCustomizeItemType(kind);
    button->item = item;
    return button;
  }
  static void Tap(ItemButton* button) {
    button->GetGameObject()->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
  }

  Engine::Testing::TestWorld world;
};

TEST_F(CustomizeItemButtonTest, EachSlotKindAndEachAccessorySlotIsItsOwnGroup) {
  ItemButton* hair1 = Make(Kind::Hair);
  ItemButton* hair2 = Make(Kind::Hair);
  ItemButton* face = Make(Kind::Face);
  ItemButton* neck1 = Make(Kind::Accessories, AccessoryType::Neck);
  ItemButton* neck2 = Make(Kind::Accessories, AccessoryType::Neck);
  ItemButton* belt = Make(Kind::Accessories, AccessoryType::Belt);

  // The taps interleave the groups on purpose: hair2 must replace hair1 and neck2 must replace
  // neck1, while face and belt, tapped in between, keep their selection.
  Tap(hair1);
  Tap(face);
  Tap(belt);
  Tap(neck1);
  Tap(hair2);
  Tap(neck2);
  EXPECT_FALSE(hair1->IsSelected());
  EXPECT_TRUE(hair2->IsSelected());
  EXPECT_TRUE(face->IsSelected());
  EXPECT_FALSE(neck1->IsSelected());
  EXPECT_TRUE(neck2->IsSelected());
  EXPECT_TRUE(belt->IsSelected());
}

TEST_F(CustomizeItemButtonTest, ALockedItemShowsItsLockAndNoWornMarkWhenSelected) {
  ItemButton* locked = Make(Kind::Hair);  // no content item: never available
  locked->_lockObject = Engine::GameObject::Create("lock");
  locked->_equipedObject = Engine::GameObject::Create("worn");
  // Start sets only the lock mark, so the worn mark is switched off by hand to give the last check
  // a known beginning.
  locked->_equipedObject->SetActive(false);
  // One frame lets Start run before the tap.
  world.runtime().RunFrames(1);

  Tap(locked);
  EXPECT_TRUE(locked->IsSelected());
  EXPECT_TRUE(locked->_lockObject->ActiveSelf());
  EXPECT_FALSE(locked->_equipedObject->ActiveSelf());
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
