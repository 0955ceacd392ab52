/*
 * Checks collecting against an InventoryService and the rig's static data, recording the analytics
 * events as text so that their order and payload can be compared in one go. The single test walks
 * through a repeated kind, new kinds, an unknown id and the lookup of a missing configuration.
 */
#include "game/progression/BrainrotService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/progression/CollectionTestRig.h"

using namespace Game::Scripts::Infrastructure;
using CollectionTests::CollectionRig;

namespace {

// Member order matters: inventory is built before brainrots, which takes it in its constructor,
// and staticData comes from the CollectionRig base, which is ready before either.
struct BrainrotFixture : ::testing::Test, CollectionRig {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<InventoryService> inventory = MakeInventory();
  BrainrotService brainrots{staticData, inventory};
  std::vector<std::string> analytics;  // "event message"

  void SetUp() override {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      // An event without a message is stored with a trailing space after its name.
      analytics.push_back(name + " " + (f.contains("message") ? f.at("message") : ""));
    };
  }
};

}  // namespace

// One copy per pick-up, reported with the number of kinds now held; an unknown brainrot is
// reported too, and the inventory refuses it.
TEST_F(BrainrotFixture, CollectingAddsOneCopyAndReportsTheKindsHeld) {
  const auto& all = brainrots.GetAllConfigs();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all, &staticData->Data()->BrainrotDatabase->BrainrotsConfigs) << "the database's own list";
  brainrots.CollectBrainrot(brainrots.GetConfig("Bonko"));
  brainrots.CollectBrainrot(brainrots.GetConfig("Bonko"));
  brainrots.CollectBrainrot(brainrots.GetConfig("Capuccio"));
  brainrots.CollectBrainrot(brainrots.GetConfig("Frigolino"));
  // Built by hand because GetConfig returns null for an id the database lacks, and a null would
  // stop at the error log before any analytics.
  auto stranger = std::make_shared<Configs::BrainrotsConfig>();
  stranger->Id = "Stranger";
  brainrots.CollectBrainrot(stranger);

  EXPECT_EQ(inventory->GetItemQuantity("Bonko"), 2);
  EXPECT_EQ(inventory->GetItemQuantity("Stranger"), 0);
  EXPECT_EQ(analytics,
            (std::vector<std::string>{"Collect_Brainrot Bonko", "Count_Brainrot count_1", "Collect_Brainrot Bonko",
                                      "Count_Brainrot count_1", "Collect_Brainrot Capuccio", "Count_Brainrot count_2",
                                      "Collect_Brainrot Frigolino", "Count_Brainrot count_3",
                                      "Collect_Brainrot Stranger", "Count_Brainrot count_3"}));
  EXPECT_TRUE(log.Contains("Collected Brainrot: Capuccio"));
  EXPECT_EQ(brainrots.GetConfig("Stranger"), nullptr);
}
