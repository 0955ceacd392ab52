/*
 * Checks three helpers of Utils: the mapping of the main camera's aspect ratio to a value from 0
 * to 1, the parsing of text into AdTypeFlags, and the fade of a CanvasGroup. The first two run
 * through tables and print the failing input. The fades run as routines on a host object in a
 * TestWorld, while each test steps the runtime and reads the group's alpha, the callback counter
 * and the panel's active state.
 */
#include "framework/core/Utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/FrameworkEnums.h"

using namespace ORBEX;
using Engine::Testing::TestWorld;

TEST(Utils, AspectDeltaRunsFromTheNarrowToTheWideBound) {
  TestWorld world;
  EXPECT_EQ(Utils::GetAspectDelta(), 0.0f);  // no main camera
  auto* go = Engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  auto* camera = go->AddComponent<Engine::Camera>();
  struct Case {
    float aspect, delta;
  };
  const float lo = 4.0f / 3.0f, hi = 16.0f / 9.0f;
  // Aspects beyond the bounds stay at 0 or 1: 1.25 lies below 4/3 and 2.4 above 16/9. The
  // midpoint, about 1.556, gives 0.5.
  for (Case c : {Case{1.25f, 0}, Case{lo, 0}, Case{(lo + hi) / 2, 0.5f}, Case{hi, 1}, Case{2.4f, 1}}) {
    camera->SetAspect(c.aspect);
    EXPECT_NEAR(Utils::GetAspectDelta(), c.delta, 1e-5f) << c.aspect;
    EXPECT_NEAR(Utils::GetAspectDelta(hi, lo), c.delta, 1e-5f) << "bounds swapped, " << c.aspect;
  }
  camera->SetAspect(1.5f);
  EXPECT_EQ(Utils::GetAspectDelta(1.5f, 1.5f), 1.0f);  // equal bounds: a step, not a division by zero
  EXPECT_EQ(Utils::GetAspectDelta(2, 2), 0.0f);
}

TEST(Utils, ToEnumTakesOnlyWholeNumbersAndMemberNames) {
  const AdTypeFlags fallback = AdTypeFlags::AppOpen;  // 8: no row below gives it by accident
  struct Row {
    const char* text;
    AdTypeFlags expected;
  };
  // Parts joined by commas are combined with OR, so "Small,4" is 1 | 4 = 5. One bad part, even an
  // empty one after the comma, spoils the whole text. The twenty-digit row does not fit in 64
  // bits.
  const Row rows[] = {
      {"1", AdTypeFlags::Small},
      {"-1", static_cast<AdTypeFlags>(-1)},
      {"+2", AdTypeFlags::Interstitial},
      {"1-2", fallback},
      {"12abc", fallback},
      {"0x1", fallback},
      {"-", fallback},
      {"+-1", fallback},
      {"99999999999999999999", fallback},
      {" 1", AdTypeFlags::Small},  // spaces around a part are ignored, as in "Small, Rewarded"
      {"1 ", AdTypeFlags::Small},
      {"1 2", fallback},
      {"", fallback},
      {" ", fallback},
      {"Rewarded", AdTypeFlags::Rewarded},
      {"rEWARDED", AdTypeFlags::Rewarded},  // case is ignored
      {"Small, Rewarded", AdTypeFlags::Small | AdTypeFlags::Rewarded},
      {"Small,4", AdTypeFlags::Small | AdTypeFlags::Rewarded},
      {"Small,", fallback},
      {"Small, 1-2", fallback},
      {"Reward", fallback},
  };
  for (const Row& row : rows)
    EXPECT_EQ(static_cast<int>(Utils::ToEnum(row.text, fallback)), static_cast<int>(row.expected))
        << "\"" << row.text << "\"";
}

namespace {

class Host : public Engine::Behaviour {};

// A 1 s fade at 60 frames a second.
class FadeTest : public ::testing::Test {
 protected:
  TestWorld world;
  // The routine runs on host and not on panel, so hiding or destroying the panel does not take the
  // routine's owner away.
  Engine::GameObject* host = Engine::GameObject::Create("host");
  Engine::GameObject* panel = Engine::GameObject::Create("panel");
  Engine::UI::CanvasGroup* group = panel->AddComponent<Engine::UI::CanvasGroup>();
  int done = 0;
  // The routine runs at once up to its first wait, so a test can check the first effect before any
  // frame passes.
  void Start(float target, float duration, bool toggle = true) {
    host->AddComponent<Host>()->StartRoutine(Utils::FadeAction(
        group, target, duration, [this] { ++done; }, toggle));
  }
};

}  // namespace

TEST_F(FadeTest, FadesOutAtASteadyPaceThenHidesTheObjectAndCallsBack) {
  world.runtime().Step();  // mid-run, so the starting frame has a length
  group->SetAlpha(1);
  Start(0, 1);
  std::vector<float> seen;
  for (int frame = 0; frame < 61 && done == 0; ++frame) {
    // The alpha is read before the step, so seen[n] holds the value after n + 1 fade steps:
    // seen[30] is 1 - 31/60, about 0.483.
    seen.push_back(group->Alpha());
    world.runtime().Step();
  }
  EXPECT_NEAR(seen[0], 1 - 1 / 60.0f, 1e-4f);  // the first step moves at once
  EXPECT_NEAR(seen[30], 1 - 31 / 60.0f, 1e-3f);
  EXPECT_NEAR(seen[59], 0.0f, 1e-5f);  // reached; the end comes on a later step
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(FadeTest, FadingInShowsTheObjectFirstAndTargetsAreClamped) {
  panel->SetActive(false);
  group->SetAlpha(0);
  Start(3, 0.5f);  // clamped to 1
  EXPECT_TRUE(panel->ActiveSelf());
  // The extra 0.1 s leaves frames for the step after the target is reached, which is the one that
  // calls back.
  world.runtime().RunFor(0.6f);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(FadeTest, WithoutDurationTheAlphaJumpsAndWithoutToggleTheObjectStays) {
  group->SetAlpha(0.7f);
  // The target -2 is clamped to 0, and the whole fade finishes inside this call.
  Start(-2, 0, false);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(FadeTest, ADestroyedGroupEndsTheFadeWithoutTheCallback) {
  group->SetAlpha(1);
  Start(0, 1);
  world.runtime().RunFrames(5);
  Engine::Object::DestroyImmediate(panel);
  // Two seconds outlast the 1 s fade, so a callback would have had time to come.
  world.runtime().RunFor(2);
  EXPECT_EQ(done, 0);
}
