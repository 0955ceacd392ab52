/*
 * Checks buying against real currencies in a test world. The fixture's Make builds a billing whose
 * success and failure events append to a shared list, and the tests compare that list with the
 * amounts held and stored. Tests clear the list before the Buy they examine.
 */
#include "game/shell/Currency/ResourceBilling.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/Currency/ResourceSystem.h"

using namespace GameResources;
using Engine::PlayerPrefs;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

class Billing : public ::testing::Test {
 protected:
  // The price is set before anyone listens, and price changes aren't recorded in events, so the
  // list holds purchase outcomes only.
  ResourceBilling* Make(ResourceType type, int price) {
    auto* billing = Engine::GameObject::Create("Offer")->AddComponent<ResourceBilling>();
    billing->SetResourceType(type);
    billing->SetPrice(price);
    billing->OnPurchaseSucceeded().Add([this] { events.push_back("succeeded"); });
    billing->OnPurchaseFailed().Add([this] { events.push_back("failed"); });
    return billing;
  }
  Resource& Coins() { return *ResourceSystem::GetResource(ResourceType::Coins); }

  TestWorld world;
  std::vector<std::string> events;
};

}  // namespace

// Each row gets a new billing, but the coins are shared by all rows, so the amount is set afresh
// each time. An inactive offer must raise neither event, shown by a null event and an empty
// expected list.
TEST_F(Billing, BuyPaysWhenTheAmountCoversThePriceElseFailsAndChangesNothing) {
  // clang-format off
  struct Row { const char* what; int amount; int price; bool active; int left; const char* event; };
  const std::vector<Row> rows = {
      {"exactly the price",         30, 30, true,  0,  "succeeded"},
      {"more than the price",       100, 30, true, 70, "succeeded"},
      {"a free offer",              0,  0,  true,  0,  "succeeded"},
      {"one unit short",            29, 30, true,  29, "failed"},
      {"an inactive offer",         100, 30, false, 100, nullptr},
      {"an inactive offer, short",  0,  30, false, 0,  nullptr},
  };
  // clang-format on
  for (const Row& row : rows) {
    Coins().SetCount(row.amount);
    ResourceBilling* billing = Make(ResourceType::Coins, row.price);
    billing->IsActive = row.active;
    events.clear();
    billing->Buy();
    EXPECT_EQ(Coins().Count(), row.left) << row.what;
    // The stored value is checked beside the one in memory, so a purchase that forgot to save
    // would show up.
    EXPECT_EQ(PlayerPrefs::GetInt("ResourceCount-Coins"), row.left) << row.what;
    EXPECT_EQ(events, row.event ? std::vector<std::string>{row.event} : std::vector<std::string>{}) << row.what;
  }
}

TEST_F(Billing, TheAmountIsOnDiskBeforeTheSuccessIsHeard) {
  ResourceBilling* billing = Make(ResourceType::Diamonds, 5);
  ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(12);
  // The listener samples the store at the moment of success: -1 remains if it never runs or if
  // changes are still unflushed. Otherwise 12 - 5 leaves 7.
  int stored = -1;
  billing->OnPurchaseSucceeded().Add(
      [&] { stored = PlayerPrefs::HasUnsavedChanges() ? -1 : PlayerPrefs::GetInt("ResourceCount-Diamonds"); });
  billing->Buy();
  EXPECT_EQ(stored, 7);
  EXPECT_EQ(Coins().Count(), 100) << "another currency is untouched";
}

TEST_F(Billing, ANegativePriceNeverPays) {
  Coins().SetCount(50);
  LogCapture log;
  ResourceBilling* billing = Make(ResourceType::Coins, 10);
  // The refused price leaves 10 in force, which the 50 coins cover, so the offer stays affordable.
  billing->SetPrice(-40);
  EXPECT_EQ(billing->Price(), 10) << "a negative price is refused";
  EXPECT_TRUE(log.Contains("negative price -40"));
  EXPECT_TRUE(billing->IsCanConsume());

  // A data file can still set one: the purchase fails instead of paying the buyer.
  for (int bad : {-1, -40, INT_MIN}) {
    auto* offer = Engine::GameObject::Create("Offer")->AddComponent<ResourceBilling>();
    Engine::LoadContext file("Offer.json");
    // Calls the registered field's reader directly, as loading a file would, to get a negative
    // price past SetPrice. INT_MIN is included because subtracting it from a count would overflow
    // an int.
    Engine::TypeRegistry::Find("ResourceBilling")->FindField("_price")->read(*offer, Engine::Json(bad), file);
    offer->SetResourceType(ResourceType::Coins);
    offer->OnPurchaseFailed().Add([this] { events.push_back("failed"); });
    events.clear();
    EXPECT_FALSE(offer->IsCanConsume()) << bad;
    offer->Buy();
    EXPECT_EQ(Coins().Count(), 50) << bad;
    EXPECT_EQ(events, std::vector<std::string>{"failed"}) << bad;
  }
}

// Setting 25 twice must be heard twice; the initial 10 is missing from the list because Make set
// it before this listener was added.
TEST_F(Billing, PriceChangesAreHeardEvenWhenUnchanged) {
  ResourceBilling* billing = Make(ResourceType::Coins, 10);
  std::vector<int> heard;
  billing->OnPriceChanged().Add([&](int price) { heard.push_back(price); });
  billing->SetPrice(25);
  billing->SetPrice(25);
  EXPECT_EQ(heard, (std::vector<int>{25, 25}));
}
