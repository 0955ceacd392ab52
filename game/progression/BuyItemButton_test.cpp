/*
 * Runs the buy button against a ContentItem loaded from a JSON template and the shared coin
 * resource. SetUp assembles the item and the offer, and each test then sets the coins, taps, and
 * checks the balance, the items handed on and whether the offer is still visible.
 */
#include "game/progression/BuyItemButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/ContentItem.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeObjectDataSO.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {
namespace {

using GameResources::ResourceSystem;
using GameResources::ResourceType;

// Minimal concrete SelectableMonoBehavior that just remembers the flag.
class Flag : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override { _isSelected = value; }
};

// Supplies its own item data, so the tests can compare the pointer handed to the listener with
// item.get().
class ItemButton : public CustomizeItemButton {
 public:
  const CustomizeItemDataSO* CustomizeItemData() const override { return item.get(); }
  std::shared_ptr<CustomizeItemDataSO> item = std::make_shared<CustomizeObjectDataSO>();
};

// A paid hair item (30 coins once the price setter runs) offered by the window's buy button.
class BuyItemButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before the Load below, which reads it. The price of 5 is replaced by the setter, so
    // the tests reckon with 30.
    world.WriteData("resources/Items/PaidHair.json", R"({"objects": [{"name": "Item", "components": [
        {"type": "UniqueID", "_id": "hair-3"},
        {"type": "ResourceBilling", "_resourceType": "Coins", "_price": 5, "IsActive": true},
        {"type": "ContentItem", "_type": "Paid", "_pricePanel": "Item/Price",
         "_uniqueID": "Item", "_resourceBilling": "Item"},
        {"type": "ContentItemPriceSetter"}],
      "children": [{"name": "Price"}]}]})");
    Engine::GameObject* object = Engine::Instantiate(
        *Engine::Resources::Load<Engine::GameObjectTemplate>("Items/PaidHair"));
    object->AddComponent<Engine::UI::Button>();
    object->AddComponent<Flag>();
    item = object->AddComponent<ItemButton>();
    item->_contentItem = object->GetComponent<Common::ContentItem>();

    Engine::GameObject* buyObject = Engine::GameObject::Create("Buy");
    // Kept inactive until priceText and button are assigned, because Awake runs on activation and
    // hooks up the click only if button is set.
    buyObject->SetActive(false);
    auto* price = buyObject->AddComponent<Engine::UI::Text>();
    auto* tap = buyObject->AddComponent<Engine::UI::Button>();
    buy = buyObject->AddComponent<BuyItemButton>();
    buy->priceText = price;
    buy->button = tap;
    buyObject->SetActive(true);
    buy->OnItemIsBuying().Add([this](const ICustomData& data) { bought.push_back(&data); });
    buy->SetCustomizeItemButtonToBuy(item);
  }
  static GameResources::Resource& Coins() { return *ResourceSystem::GetResource(ResourceType::Coins); }
  void TapBuy() { buy->button->OnClick().Invoke(); }

  Engine::Testing::TestWorld world;
  ItemButton* item = nullptr;
  BuyItemButton* buy = nullptr;
  std::vector<const ICustomData*> bought;
};

TEST_F(BuyItemButtonTest, EnoughCoinsPayOnceHandTheItemOnAndHideTheOffer) {
  Coins().SetCount(100);
  EXPECT_NE(buy->priceText->GetText().find("30"), std::string::npos) << buy->priceText->GetText();
  TapBuy();
  // 100 - 30 = 70: the price was taken once.
  EXPECT_EQ(Coins().Count(), 70);
  EXPECT_EQ(bought, (std::vector<const ICustomData*>{item->item.get()}));
  // The unlock arrives within the tap itself, so the offer is already hidden here.
  EXPECT_FALSE(buy->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(item->IsAvailable());
}

TEST_F(BuyItemButtonTest, TooFewCoinsChangeNothingAndKeepTheOffer) {
  Coins().SetCount(10);
  // 10 coins are below the price of 30. The second tap comes while the first tap's subscription is
  // still in place.
  TapBuy();
  TapBuy();
  EXPECT_EQ(Coins().Count(), 10);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(buy->GetGameObject()->ActiveSelf());
  // The object was not disabled, so OnDisable has not cleared the offer.
  EXPECT_EQ(buy->Offered(), item);
  EXPECT_FALSE(item->IsAvailable());
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
