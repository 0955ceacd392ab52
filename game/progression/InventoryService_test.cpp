#include "game/progression/InventoryService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/progression/CollectionTestRig.h"

using namespace Game::Scripts::Infrastructure;
using CollectionTests::CollectionRig;

namespace {

struct InventoryFixture : ::testing::Test, CollectionRig {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<InventoryService> inventory = MakeInventory();
  std::vector<int> countsBefore;  // what OnAnyItemUpdate reported

  void SetUp() override {
    inventory->AddOnAnyItemUpdate([this](int before) { countsBefore.push_back(before); });
  }
};

}  // namespace

// Each change is told twice: the signal with both counts, the event with the count before
// (0 for a new kind, which is what lights the HUD's new-item mark).
TEST_F(InventoryFixture, CountsChangeWithTheirSignalsAndEvents) {
  // clang-format off
  struct Row { const char* what; bool add; const char* id; int quantity; bool sendSignal;
               bool accepted; int countAfter; const char* signal; int eventBefore; };
  const Row rows[] = {
      {"a first copy",                true,  "Bonko",    1, true,  true,  1, "Bonko 0->1",    0},
      {"a second copy",               true,  "Bonko",    1, true,  true,  2, "Bonko 1->2",    1},
      {"several at once",             true,  "Capuccio", 4, true,  true,  4, "Capuccio 0->4", 0},
      {"removing some",               false, "Capuccio", 3, true,  true,  1, "Capuccio 4->1", 4},
      {"removing more than held",     false, "Bonko",    3, true,  false, 2, nullptr,        -1},
      {"removing without the signal", false, "Bonko",    1, false, true,  1, nullptr,         2},
      {"removing exactly the rest",   false, "Bonko",    1, true,  true,  0, "Bonko 1->0",    1},
      {"removing an absent id",       false, "Frigolino",1, true,  false, 0, nullptr,        -1},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    signals.clear();
    countsBefore.clear();
    const bool accepted = row.add ? inventory->AddItem(row.id, row.quantity)
                                  : inventory->RemoveItem(row.id, row.quantity, row.sendSignal);
    EXPECT_EQ(accepted, row.accepted);
    EXPECT_EQ(inventory->GetItemQuantity(row.id), row.countAfter);
    EXPECT_EQ(inventory->HasItem(row.id, 1), row.countAfter >= 1);
    EXPECT_EQ(signals, row.signal ? std::vector<std::string>{row.signal} : std::vector<std::string>{});
    EXPECT_EQ(countsBefore, row.eventBefore >= 0 ? std::vector<int>{row.eventBefore} : std::vector<int>{});
  }
  EXPECT_FALSE(progress->Progress()->InventoryData->Inventory.contains("Bonko")) << "an emptied id goes";
  EXPECT_EQ(inventory->GetAllItemsQuantity(), 1) << "kinds held, not copies";
  EXPECT_TRUE(log.Contains("Error: Not enough items with ID 'Bonko' to remove. Inventory has: 2, required: 3."));
  EXPECT_TRUE(log.Contains("Error: Item with ID 'Frigolino' is not present in the inventory."));
}

// Only the brainrot database's ids are collected: any other changes nothing and saves nothing.
TEST_F(InventoryFixture, AnIdOutsideTheDatabaseIsRefusedAndNothingIsSaved) {
  for (const char* id : {"Nobody", "bonko", ""}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(inventory->IsItemAvailable(id));
    EXPECT_FALSE(inventory->AddItem(id, 1));
    EXPECT_EQ(inventory->GetItemConfig(id), nullptr);
    EXPECT_TRUE(log.Contains(std::string("Error: Item with ID '") + id + "' is not available in the database."));
  }
  EXPECT_TRUE(signals.empty());
  EXPECT_TRUE(countsBefore.empty());
  EXPECT_TRUE(progress->Progress()->InventoryData->Inventory.empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Progress"));
  ASSERT_NE(inventory->GetItemConfig("Capuccio"), nullptr);
  EXPECT_EQ(inventory->GetItemConfig("Capuccio")->Id, "Capuccio");
}

// A kill of the process at any moment after a change is heard of keeps it: the record is on
// disk before anyone hears of the change, and stays there for the next one.
TEST_F(InventoryFixture, EveryChangeIsOnDiskBeforeItIsAnnounced) {
  std::vector<std::string> onDiskWhenHeard;
  bus->Subscribe<Signals::UpdateInventorySignal>([&](const Signals::UpdateInventorySignal&) {
    onDiskWhenHeard.push_back("signal " + std::to_string(CountOnDisk("Bonko")));
  });
  inventory->AddOnAnyItemUpdate(
      [&](int) { onDiskWhenHeard.push_back("event " + std::to_string(CountOnDisk("Bonko"))); });
  ASSERT_TRUE(inventory->AddItem("Bonko", 1));
  ASSERT_TRUE(inventory->AddItem("Bonko", 2));
  ASSERT_TRUE(inventory->RemoveItem("Bonko", 1, true));
  EXPECT_EQ(onDiskWhenHeard,
            (std::vector<std::string>{"signal 1", "event 1", "signal 3", "event 3", "signal 2", "event 2"}));

  // What a restart reads: the counts, and the rest of the record as it was.
  Engine::PlayerPrefs::Reload();
  auto restarted = saves->LoadProgress();
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->InventoryData->Inventory, (std::map<std::string, std::int32_t>{{"Bonko", 2}}));
}

// A change asked for before the record is loaded is refused and logged, never half made.
TEST_F(InventoryFixture, NoRecordYetChangesNothingAndSaysSo) {
  progress->SetProgress(nullptr);
  EXPECT_FALSE(inventory->AddItem("Bonko", 1));
  EXPECT_EQ(inventory->GetItemQuantity("Bonko"), 0);
  EXPECT_EQ(inventory->GetAllItemsQuantity(), 0);
  EXPECT_TRUE(log.Contains("the progress record is not loaded yet"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Progress"));
}

// The drop and show requests only pass their arguments on.
TEST_F(InventoryFixture, DropAndShowRequestsReachTheirListeners) {
  std::vector<std::string> heard;
  inventory->AddOnTryItemDrop(
      [&](const std::string& id, int n) { heard.push_back("drop " + id + " " + std::to_string(n)); });
  inventory->AddOnTryItemShow([&](const std::string& id) { heard.push_back("show " + id); });
  inventory->AddOnInventoryPanelHandle([&](bool open) { heard.push_back(open ? "open" : "closed"); });
  inventory->TryItemDrop("Bonko", 2);
  inventory->TryItemShow("Capuccio");
  inventory->FakeCloseInventoryPanel();
  EXPECT_EQ(heard, (std::vector<std::string>{"drop Bonko 2", "show Capuccio", "closed"}));
}
