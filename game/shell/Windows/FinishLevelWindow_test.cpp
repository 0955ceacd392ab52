#include "game/shell/Windows/FinishLevelWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/LevelFlowRig.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Windows::Implementations {
namespace {

using Engine::Sdk::AdMediation;
using Engine::Sdk::AdShowOutcome;
using Engine::Sdk::AdShowResult;
using Engine::Sdk::AdType;
using GameResources::ResourceSystem;
using GameResources::ResourceType;
using Level::Testing::LevelFlowRig;

// A finish paying 50 coins, and 100 coins with 5 diamonds more after a rewarded ad.
class FinishWindow : public ::testing::Test {
 protected:
  FinishWindow() {
    LevelFlowRig::ConfigureAds();
    level.finish->SetRewardsInfo({{ResourceType::Coins, 50}},
                                 {{ResourceType::Coins, 100}, {ResourceType::Diamonds, 5}});
    Coins().SetCount(0);
    Diamonds().SetCount(0);
  }
  static GameResources::Resource& Coins() { return *ResourceSystem::GetResource(ResourceType::Coins); }
  static GameResources::Resource& Diamonds() { return *ResourceSystem::GetResource(ResourceType::Diamonds); }
  void OpenWithAdsLoaded() {
    ORBEX::AdsManager::CreateManager();
    world.runtime().RunFor(2.0f);
    level.windows->OpenWindow<FinishLevelWindow>();
    world.runtime().RunFrames(1);  // its start binds the buttons
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  LevelFlowRig level{{{0, {0, 0, 0}, 0}, {1, {0, 1, 0}, 0}}};
};

}  // namespace

// The texts show each reward with its currency's icon; after the ad the reward text shows the
// sum per currency, in the order the currencies first appear.
TEST_F(FinishWindow, TheTextsShowTheRewardsAndThenTheCombinedRewards) {
  EXPECT_EQ(level.rewardText->GetText(), R"(50 <sprite name="Coins">)");
  EXPECT_EQ(level.adsRewardText->GetText(), R"(100 <sprite name="Coins">5 <sprite name="Diamonds">)");
  EXPECT_EQ(level.finish->GetCombinedRewards(),
            (FinishLevelWindow::Rewards{{ResourceType::Coins, 150}, {ResourceType::Diamonds, 5}}));
  OpenWithAdsLoaded();
  AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::Watched, 1.0f});
  level.adsButton->OnClick().Invoke();
  world.runtime().RunFor(2.0f);
  EXPECT_EQ(level.rewardText->GetText(), R"(150 <sprite name="Coins">5 <sprite name="Diamonds">)");
}

// Every opening pays the free rewards again.
TEST_F(FinishWindow, EachOpeningPaysTheFreeRewards) {
  level.windows->OpenWindow<FinishLevelWindow>();
  level.windows->OpenWindow<FinishLevelWindow>();
  EXPECT_EQ(Coins().Count(), 100);
  EXPECT_EQ(Diamonds().Count(), 0);
}

// A second press while the ad plays used to hang a second payout on the same ad: the button is
// off from the first press, and off for good after the ad paid.
TEST_F(FinishWindow, TheAdRewardIsPaidOnceHoweverOftenTheButtonIsPressed) {
  OpenWithAdsLoaded();
  AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::Watched, 1.0f});
  level.adsButton->OnClick().Invoke();
  EXPECT_FALSE(level.adsButton->Interactable()) << "off while the ad runs";
  if (level.adsButton->IsInteractable()) level.adsButton->OnClick().Invoke();
  world.runtime().RunFor(3.0f);
  EXPECT_EQ(Coins().Count(), 50 + 100);
  EXPECT_EQ(Diamonds().Count(), 5);
  EXPECT_FALSE(level.adsButton->Interactable());
}

// An ad closed early pays nothing and gives the button back for another try.
TEST_F(FinishWindow, AnAdClosedEarlyPaysNothingAndLeavesTheButtonOn) {
  OpenWithAdsLoaded();
  AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::ClosedEarly, 0.5f});
  level.adsButton->OnClick().Invoke();
  world.runtime().RunFor(3.0f);
  EXPECT_EQ(Coins().Count(), 50);
  EXPECT_EQ(Diamonds().Count(), 0);
  EXPECT_TRUE(level.adsButton->Interactable());
  EXPECT_EQ(level.rewardText->GetText(), R"(50 <sprite name="Coins">)");
}

}  // namespace Game::Scripts::Windows::Implementations
