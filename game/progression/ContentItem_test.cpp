/*
 * Exercises content items as data files author them, from loading to purchase and restart. The
 * fixture writes a template for each item, instantiates it and records the item's events as words
 * in one shared list, so a test clears the list, acts and compares the whole sequence. Coins and
 * preferences are shared by the items of a test, which lets one item see what another bought. The
 * last test covers the palette component and the two kinds of generated id.
 */
#include "game/progression/ContentItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/progression/ContentItemColor.h"
#include "game/progression/Logic/UniqueId.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceBilling.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/PreferenceKill.h"

namespace {

using Common::ContentItem;
using Engine::PlayerPrefs;
using Game::Testing::PreferenceKill;
using GameResources::ResourceSystem;
using GameResources::ResourceType;

// An item object as the customization window authors one: the item, its id, its price in
// coins (authored at 5; the price setter makes every paid item cost 30) and a price panel.
class ContentItems : public ::testing::Test {
 protected:
  // Builds an item through the same loading path as the game, so the field names and type names
  // registered for data files are tested too. The id and the active switch of the price component
  // are the parts the purchase tests vary.
  ContentItem& Make(const std::string& type, const std::string& id = "hat-7", bool billingActive = true) {
    // The counter gives each item its own template path, so several items in one test do not
    // overwrite each other's file.
    const std::string path = "Items/Item" + std::to_string(++_made);
    _world.WriteData("resources/" + path + ".json", R"({"objects": [{"name": "Item", "components": [
        {"type": "UniqueID", "_id": ")" + id + R"("},
        {"type": "ResourceBilling", "_resourceType": "Coins", "_price": 5, "IsActive": )" +
                                                        (billingActive ? "true" : "false") + R"(},
        {"type": "ContentItem", "_type": ")" + type + R"(", "_pricePanel": "Item/Price",
         "_uniqueID": "Item", "_resourceBilling": "Item"},
        {"type": "ContentItemPriceSetter"}],
      "children": [{"name": "Price"}]}]})");
    auto original = Engine::Resources::Load<Engine::GameObjectTemplate>(path);
    Engine::GameObject* object = Engine::Instantiate(*original);
    auto* item = object->GetComponent<ContentItem>();
    // The item has already woken inside Instantiate, so its first unlocked or locked report is not
    // in the list.
    item->OnUnlocked().Add([this] { events.push_back("unlocked"); });
    item->OnLocked().Add([this] { events.push_back("locked"); });
    item->OnSucceededClick().Add([this] { events.push_back("tap"); });
    return *item;
  }
  // Reads the panel's own active flag, the one the item's state sets.
  static bool PriceShown(const ContentItem& item) {
    return item.GetTransform()->Find("Price")->GetGameObject()->ActiveSelf();
  }
  static GameResources::Resource& Coins() { return *ResourceSystem::GetResource(ResourceType::Coins); }

  Engine::Testing::TestWorld _world;
  std::vector<std::string> events;
  int _made = 0;
};

// Runs the same refresh and tap on each type. The price column also shows that the price setter
// touches Paid alone: 5 stays 5 elsewhere and becomes 30 there.
TEST_F(ContentItems, EveryTypeButPaidIsAvailableAndATapSucceeds) {
  // clang-format off
  struct Row { const char* type; bool available; bool priceShown; int price; const char* update; };
  const std::vector<Row> rows = {
      {"Free",              true,  false, 5,  "unlocked"},
      {"SidekickPaid",      true,  false, 5,  "unlocked"},
      {"SidekickLockedVip", true,  false, 5,  "unlocked"},
      {"Vip",               true,  false, 5,  "unlocked"},
      {"Paid",              false, true,  30, "locked"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // With no coins the paid item cannot be bought, so its tap adds no event and the flag for the
    // shared id "hat-7" stays absent for the whole loop.
    Coins().SetCount(0);
    events.clear();
    ContentItem& item = Make(row.type);
    EXPECT_EQ(item.IsAvailable(), row.available) << row.type;
    EXPECT_EQ(PriceShown(item), row.priceShown) << row.type;
    EXPECT_EQ(item.ResourceBilling()->Price(), row.price) << row.type;
    events.clear();
    item.UpdateState();
    item.Click();
    // An available item reports its refresh and then the tap; the locked one reports only the
    // refresh.
    const std::vector<std::string> expected = row.available ? std::vector<std::string>{row.update, "tap"}
                                                            : std::vector<std::string>{row.update};
    EXPECT_EQ(events, expected) << row.type << ": a paid item the player cannot pay stays as it is";
    EXPECT_EQ(Coins().Count(), 0) << row.type;
  }
}

// Follows one item through its life: the first tap pays 100 - 30 = 70 and reports unlocked but no
// tap, the second reports a tap and leaves the 70 coins alone.
TEST_F(ContentItems, APaidItemIsBoughtOnceForItsPriceAndThenTappedFree) {
  Coins().SetCount(100);
  ContentItem& item = Make("Paid");
  events.clear();
  item.Click();
  EXPECT_EQ(Coins().Count(), 70);
  EXPECT_EQ(PlayerPrefs::GetInt("Content Item - hat-7"), 1);
  EXPECT_TRUE(item.IsAvailable());
  EXPECT_TRUE(ContentItem::IsItemBought("hat-7"));
  EXPECT_EQ(events, std::vector<std::string>{"unlocked"});
  EXPECT_TRUE(PriceShown(item)) << "the panel follows the next state update";
  events.clear();
  item.Click();
  EXPECT_EQ(events, std::vector<std::string>{"tap"});
  EXPECT_EQ(Coins().Count(), 70);
  // The purchase itself left the panel showing; this refresh finds the flag and hides it.
  item.UpdateState();
  EXPECT_FALSE(PriceShown(item));

  // The second item has the same default id, so it finds the flag while waking and hides its panel
  // without any tap or payment.
  ContentItem& twin = Make("Paid");
  EXPECT_TRUE(twin.IsAvailable()) << "items of one id share one flag";
  EXPECT_FALSE(PriceShown(twin));
}

// The 100 coins would cover the price of 30, so a lack of money cannot be the reason that nothing
// is bought. Coins, flag and events must all be as before the tap.
TEST_F(ContentItems, AnInactivePriceComponentUnlocksNothing) {
  Coins().SetCount(100);
  ContentItem& item = Make("Paid", "cape-2", false);
  events.clear();
  item.Click();
  EXPECT_EQ(Coins().Count(), 100);
  EXPECT_FALSE(PlayerPrefs::HasKey("Content Item - cape-2"));
  EXPECT_FALSE(item.IsAvailable());
  EXPECT_EQ(events, std::vector<std::string>{});
}

// Checks the write order inside the purchase: the flag has to be in the preferences before the
// paid amount is flushed, or the first snapshot would hold 70 coins and no flag.
TEST_F(ContentItems, AKillOnceThePriceIsPaidKeepsTheItemBought) {
  Coins().SetCount(100);
  ContentItem& item = Make("Paid");
  // What a kill at the first moment the paid amount is on disk leaves behind.
  std::string killed;
  // Copies the preference file at the first coin change after this point and ignores later ones,
  // as those could already include further saves.
  Coins().OnCountUpdate().Add([&killed](int, int) {
    if (killed.empty()) killed = PreferenceKill::Disk();
  });
  item.Click();
  // Without a snapshot the restart below would prove nothing, so the test stops here.
  ASSERT_FALSE(killed.empty());
  PreferenceKill::RestartFrom(killed);
  // Confirms that the snapshot was taken after the payment reached the disk; only then does the
  // flag check below mean anything.
  EXPECT_EQ(PlayerPrefs::GetInt("ResourceCount-Coins"), 70);
  EXPECT_TRUE(ContentItem::IsItemBought("hat-7")) << "the price was paid, so the item must stay bought";

  // And a kill right after the purchase.
  PreferenceKill::RestartFrom(PreferenceKill::Disk());
  EXPECT_TRUE(ContentItem::IsItemBought("hat-7"));
}

TEST_F(ContentItems, AnItemWithoutAnIdCanNeverBeBought) {
  // The capture must exist before the item is made, because the error is logged while the item
  // wakes.
  Engine::Testing::LogCapture log;
  Coins().SetCount(100);
  ContentItem& item = Make("Paid", "");
  item.Click();
  EXPECT_TRUE(log.Contains("no UniqueID with an id"));
  EXPECT_FALSE(item.IsAvailable());
  EXPECT_EQ(Coins().Count(), 100);
  // The bare prefix must not become a key either, as all items without an id would then share it.
  EXPECT_FALSE(PlayerPrefs::HasKey("Content Item - "));
}

}  // namespace

namespace {

// Tests palette selection first, then the two id components, whose type names differ only in the
// case of the last letter.
TEST_F(ContentItems, ColourSetsAndAuthoredIds) {
  _world.WriteData("resources/Colours.json", R"({"objects": [{"name": "Card", "components": [
      {"type": "ContentItemColor", "upImage": "Card/Up", "mainImage": "Card/Main", "downImage": "Card/Down",
       "colors": [{"upColor": [1, 0, 0], "mainColor": [0, 1, 0], "downColor": [0, 0, 1]},
                  {"upColor": [1, 1, 0], "mainColor": [0, 1, 1], "downColor": [1, 0, 1]}]},
      {"type": "UniqueID"}, {"type": "UniqueId"}],
    "children": [{"name": "Up", "components": [{"type": "Image"}]}, {"name": "Main", "components": [{"type": "Image"}]},
                 {"name": "Down", "components": [{"type": "Image"}]}]}]})");
  Engine::GameObject* card = Engine::Instantiate(*Engine::Resources::Load<Engine::GameObjectTemplate>("Colours"));
  auto* colours = card->GetComponent<Game::Scripts::Infrastructure::ContentItemColor>();
  auto image = [card](const char* name) {
    return card->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::UI::Image>()->GetColor();
  };
  // Taken before the first SetColor, as the expected colour for rows that change nothing.
  const Engine::Color white = image("Main");
  // clang-format off
  struct Row { int index; Engine::Color up, main, down; };
  // The order matters: the out-of-range rows come first, while the images still have their
  // starting colour. Index 1 is the last valid one of the two entries.
  const std::vector<Row> rows = {
      {2,  white,                 white,                 white},  // the number of colours: nothing
      {-1, white,                 white,                 white},
      {1,  Engine::Color(1, 1, 0), Engine::Color(0, 1, 1), Engine::Color(1, 0, 1)},
      {0,  Engine::Color(1, 0, 0), Engine::Color(0, 1, 0), Engine::Color(0, 0, 1)},
  };
  // clang-format on
  for (const Row& row : rows) {
    colours->SetIndex(row.index);
    colours->SetColor();
    EXPECT_EQ(image("Up"), row.up) << row.index;
    EXPECT_EQ(image("Main"), row.main) << row.index;
    EXPECT_EQ(image("Down"), row.down) << row.index;
  }

  // The returned text must also be what the component stores, 36 characters long and without
  // capital A to F.
  const std::string id = card->GetComponent<CustomComponents::UniqueID>()->GenerateUniqueID();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id, card->GetComponent<CustomComponents::UniqueID>()->ID());
  EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos);
  auto* levelId = card->GetComponent<CodeBase::Logic::UniqueId>();
  levelId->GenerateId();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
  // name of four characters gives a total length of 4 + 1 + 36 = 41.
  EXPECT_EQ(levelId->Id.rfind(card->Name() + "_", 0), 0u);
  EXPECT_EQ(levelId->Id.size(), card->Name().size() + 1 + 36);
}

}  // namespace
