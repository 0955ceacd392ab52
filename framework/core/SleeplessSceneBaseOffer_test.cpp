/*
 * Checks the sleep timeout that the offer leaves behind when it is added, asked during a
 * transition, or found to have no scenes. The tests go through SceneLoaderBase, so they also cover
 * whether the offer gets registered and dropped.
 */
#include "framework/core/SleeplessSceneBaseOffer.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// Both answers come from public fields, so a test can change them while the offer is registered.
class AwakeInGame : public SleeplessSceneBaseOffer {
 public:
  std::set<std::string> ScenesList() override { return scenes; }
  bool IsNeverSleepScreen() override { return neverSleep; }
  std::set<std::string> scenes{"GameScene"};
  bool neverSleep = false;
};

using SleeplessOfferTest = SceneTransitionFixture;

}  // namespace

TEST_F(SleeplessOfferTest, ATransitionSetsTheSleepTimeoutForItsTarget) {
  struct Case {
    const char* target;
    int timeout;
  };
  const Case cases[] = {
      {"GameScene", Engine::SleepTimeout::NeverSleep},
      {"Shop", SleeplessSceneBaseOffer::sleep_timeout_seconds},
      {"MainMenu", Engine::SleepTimeout::SystemSetting},  // staying in the scene changes nothing
  };
  SceneLoaderBase::AddOffer(std::make_shared<AwakeInGame>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Resets the value before each case, so one left by the case before cannot pass for a result;
    // the MainMenu row expects exactly this value back.
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MainMenu", c.target), OfferReply::Skipped);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), c.timeout);
  }
}

TEST_F(SleeplessOfferTest, AnOfferThatNeverSleepsKeepsTheScreenAwakeAndIsNotRegistered) {
  auto offer = std::make_shared<AwakeInGame>();
  // Set before AddOffer, because the flag is read while the offer is being added.
  offer->neverSleep = true;
  SceneLoaderBase::AddOffer(offer);
  EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(SceneLoaderBase::OffersList().empty());
}

TEST_F(SleeplessOfferTest, AnOfferThatLosesItsScenesRestoresTheTimeoutAndIsDropped) {
  auto offer = std::make_shared<AwakeInGame>();
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::CheckAllOffers("MainMenu", "GameScene");
  ASSERT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
  offer->scenes.clear();
  // MainMenu was never listed, so the 60 s alone would not prove the drop; the empty offers list
  // does.
  SceneLoaderBase::CheckAllOffers("GameScene", "MainMenu");
  EXPECT_EQ(Engine::Screen::SleepTimeout(), SleeplessSceneBaseOffer::sleep_timeout_seconds);
  EXPECT_TRUE(SceneLoaderBase::OffersList().empty());
}
