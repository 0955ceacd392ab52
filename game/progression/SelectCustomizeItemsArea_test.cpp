/*
 * Checks which button a forced selection reaches and when the area announces it. SetUp builds
 * three accessory buttons under one root and records what the area sends out in announced; the
 * tests then compare that record with the buttons' own flags. The buttons are radio-grouped by
 * slot, so a neck item and a belt item can be selected together.
 */
#include "game/progression/SelectCustomizeItemsArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeObjectDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {
namespace {

// Stores the flag without drawing anything. A button with no such component on its object would
// report itself as not selected after any tap.
class Flag : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override { _isSelected = value; }
};

// Lets the test hand a button its data directly and keeps that data alive through shared
// ownership.
class ItemButton : public CustomizeItemButton {
 public:
  const CustomizeItemDataSO* CustomizeItemData() const override { return item.get(); }
  std::shared_ptr<CustomizeItemDataSO> item;
};

struct Item {
  AccessoryType slot;  // None: a hair item
  int id;
};

// An area of accessories (Neck 1, Neck 2, Belt 1) built under one parent, as a window holds it.
class SelectCustomizeItemsAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* root = Engine::GameObject::Create("Area");
    // Components below an inactive root do not start up yet, so the buttons have their slots and
    // ids, and the area has its buttons, before Awake runs at SetActive(true).
    root->SetActive(false);
    // clang-format off
    const Item items[] = {
        {AccessoryType::Neck, 1},
        {AccessoryType::Neck, 2},
        {AccessoryType::Belt, 1},
    };
    // clang-format on
    for (const Item& row : items) {
      Engine::GameObject* object = Engine::GameObject::Create("item");
      // Parented before the components are added, so that they are added under the inactive root.
      object->GetTransform()->SetParent(root->GetTransform());
      object->AddComponent<Engine::UI::Button>();
      object->AddComponent<Flag>();
      auto* button = object->AddComponent<ItemButton>();
      auto accessory = std::make_shared<CustomizeAccessoryObjectDataSO>();
      accessory->SetAccessoryType(row.slot);
      accessory->SetCharacterCustomizeItemType(CharacterCustomizeItemType::Accessories);
      accessory->SetID(row.id);
      button->item = accessory;
      buttons.push_back(button);
    }
    area = root->AddComponent<SelectCustomizeItemsArea>();
    root->SetActive(true);
    // Nothing has been selected by this point, so listening from here on misses no announcement.
    area->OnSelectItem().Add([this](CustomizeItemButton* button) { announced.push_back(button); });
  }

  Engine::Testing::TestWorld world;
  SelectCustomizeItemsArea* area = nullptr;
  std::vector<ItemButton*> buttons;
  std::vector<CustomizeItemButton*> announced;
};

TEST_F(SelectCustomizeItemsAreaTest, ForcedSelectionsPickTheSlotsItemAndKeepOtherSlots) {
  ASSERT_EQ(area->CustomizeItemButtons().size(), 3u);
  // Neck 1 also has id 1 and was built first, so the slot has to be compared for this to reach
  // buttons[2]. Choosing Neck 2 next leaves the belt selected, because the two are in different
  // slots.
  area->ForceSelectItemById(AccessoryType::Belt, 1);
  area->ForceSelectItemById(AccessoryType::Neck, 2);
  area->ForceSelectItemById(AccessoryType::Neck, 7);  // no such button: nothing happens
  EXPECT_FALSE(buttons[0]->IsSelected());
  EXPECT_TRUE(buttons[1]->IsSelected());
  EXPECT_TRUE(buttons[2]->IsSelected());
  EXPECT_EQ(announced, (std::vector<CustomizeItemButton*>{buttons[2], buttons[1]}));
}

TEST_F(SelectCustomizeItemsAreaTest, ForcingTheSelectedItemAnnouncesNothing) {
  area->ForceSelectItem(*buttons[0]->item);
  // Stops inside SetSelected, since the button already reports itself selected, and no click goes
  // out.
  area->ForceSelectItem(*buttons[0]->item);
  EXPECT_EQ(announced, (std::vector<CustomizeItemButton*>{buttons[0]}));
}

TEST_F(SelectCustomizeItemsAreaTest, ADisabledAreaForgetsItsSelectionAndStopsListening) {
  area->ForceSelectItemById(AccessoryType::Neck, 1);
  area->GetGameObject()->SetActive(false);
  // The area's list still holds its buttons while it is inactive, so the call finds Neck 2, but
  // the area has unsubscribed from it.
  area->ForceSelectItemById(AccessoryType::Neck, 2);  // heard by nobody
  area->GetGameObject()->SetActive(true);
  // Enabling the area does not catch up on Neck 2, because OnDisable cleared the remembered
  // button.
  EXPECT_EQ(announced, (std::vector<CustomizeItemButton*>{buttons[0]}));
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
