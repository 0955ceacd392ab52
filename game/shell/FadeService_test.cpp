#include "game/shell/FadeService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shell/FakeFadeScreen.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

namespace {

// The started game with its curtain service; the tests play the curtain's timeline on the
// virtual clock, in game seconds from the first Show.
struct Curtain : Game::Testing::ShellTestWorld {
  Curtain() {
    Start();
    RunUntilScene("MainMenu");
    fade = Resolve<FadeService>();
  }
  void At(float seconds) {
    world.runtime().RunUntil([&] { return Engine::Time::GameTime() - shownAt >= seconds; }, seconds + 1);
  }
  void ShowNow() {
    shownAt = Engine::Time::GameTime();
    fade->Show().Forget();
  }
  bool Up() const { return fade->Curtain() && fade->Curtain()->GetGameObject()->ActiveSelf(); }
  float Alpha() const { return fade->Curtain()->canvasGroup->Alpha(); }
  int CurtainsMade() {
    int made = 0;
    for (Engine::GameObject* root : world.runtime().DontDestroyOnLoadScene()->GetRootGameObjects())
      made += root->GetComponent<FakeFadeScreen>() != nullptr;
    return made;
  }

  std::shared_ptr<FadeService> fade;
  double shownAt = 0;
};

}  // namespace

// Shown at once and opaque; lifted only after both a Hide and the minimum time, by a linear
// fade over fadeOutDuration, after which the curtain is inactive.
TEST(FadeService, LiftsAfterBothAHideAndItsMinimumTimeByALinearFade) {
  struct Row {
    const char* name;
    float hideAt;  // game seconds after the Show
    float liftsAt;
  };
  // clang-format off
  const Row rows[] = {
      {"hide before the minimum time", 0.5f, 3.0f},
      {"hide after the minimum time",  4.0f, 4.0f},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Curtain curtain;
    curtain.ShowNow();
    curtain.At(0.1f);
    ASSERT_TRUE(curtain.Up());
    EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
    const float beforeLift = row.liftsAt - 0.1f;
    if (row.hideAt < beforeLift) {
      curtain.At(row.hideAt);
      curtain.fade->Hide();
    }
    curtain.At(beforeLift);
    EXPECT_TRUE(curtain.Up());
    EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
    if (row.hideAt >= beforeLift) {
      curtain.At(row.hideAt);
      curtain.fade->Hide();
    }
    curtain.At(row.liftsAt + 0.25f);  // half way through the 0.5 s fade
    EXPECT_TRUE(curtain.Up());
    EXPECT_NEAR(curtain.Alpha(), 0.5f, 0.1f);
    curtain.At(row.liftsAt + 0.6f);
    EXPECT_FALSE(curtain.Up());
    EXPECT_FLOAT_EQ(curtain.Alpha(), 0.0f);
  }
}

// At time scale 0 the curtain neither gets ready nor fades: a paused game keeps it up.
TEST(FadeService, NeverLiftsWhileTheGameIsPaused) {
  Curtain curtain;
  curtain.ShowNow();
  curtain.At(0.1f);
  curtain.fade->Hide();
  Engine::Time::SetTimeScale(0);
  curtain.RunSeconds(10);
  EXPECT_TRUE(curtain.Up());
  EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
  Engine::Time::SetTimeScale(1);
  curtain.RunSeconds(4);
  EXPECT_FALSE(curtain.Up());
}

// A Hide counts only for the Show before it: one made with no curtain (or before a later
// Show) is forgotten, and a Show after the minimum time restarts it.
TEST(FadeService, AShowForgetsEarlierHidesAndRestartsTheMinimumTime) {
  Curtain curtain;
  curtain.fade->Hide();
  EXPECT_EQ(curtain.fade->Curtain(), nullptr);
  curtain.ShowNow();
  curtain.At(5);
  EXPECT_TRUE(curtain.Up());

  curtain.ShowNow();  // the curtain is still up: readiness starts again from here
  curtain.fade->Hide();
  curtain.At(2.9f);
  EXPECT_TRUE(curtain.Up());
  EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
  curtain.At(3.6f);
  EXPECT_FALSE(curtain.Up());
}

// While the first curtain is being made: a Hide still counts, and further Shows share the
// one creation.
TEST(FadeService, AHideOrAnotherShowDuringTheFirstCreationIsKeptAndMakesNoSecondCurtain) {
  Curtain curtain;
  curtain.ShowNow();
  curtain.fade->Show().Forget();
  ASSERT_EQ(curtain.fade->Curtain(), nullptr) << "the template loads over frames";
  curtain.fade->Hide();
  curtain.At(1);
  EXPECT_EQ(curtain.CurtainsMade(), 1);
  EXPECT_TRUE(curtain.Up());
  curtain.At(4);
  EXPECT_FALSE(curtain.Up()) << "the Hide made during the creation was lost";
}

// A Show during the fade-out stops it: the curtain is opaque again and stays up.
TEST(FadeService, AShowDuringTheFadeOutKeepsTheCurtainUp) {
  Curtain curtain;
  curtain.ShowNow();
  curtain.At(1);
  curtain.fade->Hide();
  curtain.At(3.2f);
  ASSERT_TRUE(curtain.fade->Curtain()->IsFading());
  curtain.ShowNow();
  curtain.At(1);
  EXPECT_TRUE(curtain.Up());
  EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
}

// A curtain destroyed after it was made (by a scene clean-up that took everything) is made
// again by the next Show.
TEST(FadeService, MakesTheCurtainAgainWhenItWasDestroyed) {
  Curtain curtain;
  curtain.ShowNow();
  curtain.At(0.5f);
  ASSERT_TRUE(curtain.Up());
  Engine::Object::Destroy(curtain.fade->Curtain()->GetGameObject());
  curtain.RunSeconds(0.1f);
  ASSERT_EQ(curtain.fade->Curtain(), nullptr);
  curtain.ShowNow();
  curtain.At(0.5f);
  EXPECT_TRUE(curtain.Up());
  EXPECT_EQ(curtain.CurtainsMade(), 1);
}
