/*
 * Loads scenes one after another and checks after each switch whether the small banner shows and
 * where. The fixture adds two empty scenes to the world's data, and the test installs
 * SmallBannerLifecycle, starts the ads and walks a table of scenes. The banner state is static in
 * AdsManager, so it carries over from one row to the next.
 */
#include "framework/game/SmallBannerLifecycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/ads/AdsTestFixture.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::ADS {
namespace {

using Position = Engine::Sdk::AdPosition;

class GameBannerTest : public Testing::AdsTestFixture {
 protected:
  void SetUp() override {
    AdsTestFixture::SetUp();
    for (const char* name : {"GameSceneRozudKrelo", "InitScene"})
      world.WriteData(std::string("scenes/") + name + ".json", R"({"objects": []})");
  }
};

// The game's lifecycle replaces the default one, keeps its state and places the banner by scene.
TEST_F(GameBannerTest, TheBannerFollowsEachScenesRule) {
  AdsManager::ShowSmallBanner();  // before the game's lifecycle and the start: remembered
  SmallBannerLifecycle::StaticAwake();
  // An ASSERT, because the next line goes through the pointer.
  ASSERT_NE(dynamic_cast<SmallBannerLifecycle*>(AdsManager::smallBannerLifecycle()), nullptr);
  // The show request was made before the replacement, so the new lifecycle must have taken it
  // over.
  EXPECT_EQ(AdsManager::smallBannerLifecycle()->visibleByAPI, Core::BaseBannerLifecycle::stateVisible);
  StartAds();
  EXPECT_TRUE(AdsManager::GetBannerVisible());

  struct Case {
    const char* scene;
    bool visible;
    Position position;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"MainMenu", true, Position::TopCenter},
      {"GameSceneRozudKrelo", true, Position::BottomCenter},
      {"MenuB", true, Position::BottomCenter},
      {"InitScene", false, Position::BottomCenter},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneManagement::SceneLoaderBase::SwitchToScene(c.scene, 0.2f);
    // The switch takes several frames; the limit ends the wait if loading does not finish.
    world.runtime().RunUntil([] { return !SceneManagement::SceneLoaderBase::IsLoadingLevel(); }, 10);
    world.runtime().RunFor(1.0f);
    ASSERT_EQ(SceneManagement::SceneLoaderBase::GetCurrentSceneName(), c.scene);
    EXPECT_EQ(AdsManager::GetBannerVisible(), c.visible);
    // A hidden banner's position is not compared, so the position in the InitScene row has no
    // effect.
    if (c.visible) {
      EXPECT_EQ(AdsManager::GetAdPos(), c.position);
    }
  }
}

}  // namespace
}  // namespace ORBEX::ADS
