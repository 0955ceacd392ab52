/*
 * Checks the safe area anchors, the per-frame polling, the retry on a screen without a size, the
 * missing rect error, and alignment in world space. The tests build a TestWorld, set up the screen
 * where it matters, then create objects and compare anchors, positions or log lines. Frames are
 * stepped by hand where the behaviour depends on Update or on a next-frame call.
 */
#include "framework/core/SafeAreaContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SafeAreaAlignment.h"

using namespace ORBEX;
using Engine::Vector2;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

TEST(SafeAreaContainer, AnchorsFollowTheSafeAreaOnEachScreen) {
  struct Case {
    const char* what;
    int w, h;
    Engine::Rect safe;
    bool ignoreX, ignoreY;
    Vector2 min, max;
  };
  // Expected anchors are edges divided by screen size: for the landscape case 132 / 2340 =
  // 0.056410 and (132 + 2076) / 2340 = 0.943590.
  const Case cases[] = {
      {"tall phone with a notch and a home bar",
       1080,
       2340,
       {0, 50, 1080, 2200},
       false,
       false,
       {0, 0.021368f},
       {1, 0.961538f}},
      {"the same, height ignored", 1080, 2340, {0, 50, 1080, 2200}, false, true, {0, 0}, {1, 1}},
      {"landscape with side cut-outs", 2340, 1080, {132, 0, 2076, 1080}, false, false, {0.056410f, 0}, {0.943590f, 1}},
      {"the same, width ignored", 2340, 1080, {132, 0, 2076, 1080}, true, false, {0, 0}, {1, 1}},
      {"no safe area set", 1280, 720, {0, 0, 1280, 720}, false, false, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    TestWorld world;
    Engine::Screen::SetSize(c.w, c.h);
    Engine::Screen::SetSafeArea(c.safe);
    auto* go = Engine::GameObject::Create("Safe");
    // Inactive during set-up, so Awake runs only at SetActive(true), when the rect and both ignore
    // flags are in place.
    go->SetActive(false);
    Engine::UI::RectTransform::Ensure(go);
    auto* container = go->AddComponent<SafeAreaContainer>();
    container->ignoreX = c.ignoreX;
    container->ignoreY = c.ignoreY;
    go->SetActive(true);
    auto* rt = Engine::UI::RectTransform::Of(go);
    // No frame has been stepped, so these anchors come from the Refresh in Awake.
    EXPECT_NEAR(rt->AnchorMin().x, c.min.x, 1e-5f) << c.what;
    EXPECT_NEAR(rt->AnchorMin().y, c.min.y, 1e-5f) << c.what;
    EXPECT_NEAR(rt->AnchorMax().x, c.max.x, 1e-5f) << c.what;
    EXPECT_NEAR(rt->AnchorMax().y, c.max.y, 1e-5f) << c.what;
  }
}

TEST(SafeAreaContainer, FollowsAChangeOnTheNextFrame) {
  TestWorld world;
  Engine::Screen::SetSize(1000, 2000);
  auto* go = Engine::GameObject::Create("Safe");
  Engine::UI::RectTransform::Ensure(go);
  go->AddComponent<SafeAreaContainer>();
  // Lets the container settle on the first area, so the next step has to notice the change: 100 /
  // 1000 = 0.1.
  world.runtime().Step();
  Engine::Screen::SetSafeArea({100, 0, 800, 2000});
  world.runtime().Step();
  EXPECT_NEAR(Engine::UI::RectTransform::Of(go)->AnchorMin().x, 0.1f, 1e-6f);
}

TEST(SafeAreaContainer, AZeroSizedScreenIsRetriedUntilItHasASize) {
  TestWorld world;
  Engine::Screen::SetSize(0, 0);
  auto* go = Engine::GameObject::Create("Safe");
  auto* rt = Engine::UI::RectTransform::Ensure(go);
  // No component is added here, so only the retries queued by Apply can set the anchors later.
  SafeAreaContainer::Refresh(rt);
  world.runtime().RunFrames(3);
  EXPECT_EQ(rt->AnchorMin(), Vector2(0.5f, 0.5f));  // untouched
  Engine::Screen::SetSize(800, 400);
  Engine::Screen::SetSafeArea({0, 40, 800, 320});
  world.runtime().RunFrames(2);
  // 40 / 400 = 0.1 and (40 + 320) / 400 = 0.9.
  EXPECT_NEAR(rt->AnchorMin().y, 0.1f, 1e-6f);
  EXPECT_NEAR(rt->AnchorMax().y, 0.9f, 1e-6f);
}

TEST(SafeAreaContainer, WithoutARectItLogsAndDoesNothing) {
  TestWorld world;
  LogCapture log;
  auto* go = Engine::GameObject::Create("Plain");
  go->AddComponent<SafeAreaContainer>();
  world.runtime().RunFrames(2);
  EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Plain"));
  // One error over two frames: Awake disables the component after logging.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

// A camera showing x 0..20, y 0..10 on a 2000 x 1000 screen whose safe area leaves 100 px
// on the left and 50 px at the bottom: in the world x 1..20, y 0.5..10.
TEST(SafeAreaAlignment, PlacesInsideTheSafeAreaOrTheWholeScreen) {
  TestWorld world;
  Engine::Screen::SetSize(2000, 1000);
  Engine::Screen::SetSafeArea({100, 50, 1900, 950});
  auto* camGo = Engine::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->GetTransform()->SetPosition({10, 5, -10});
  auto* camera = camGo->AddComponent<Engine::Camera>();
  camera->SetOrthographic(true);
  // Half the height is 5 and the aspect is 2, so half the width is 10; 100 px are one world unit.
  camera->SetOrthographicSize(5);
  using H = SafeAreaAlignment::hAlignment;
  using V = SafeAreaAlignment::vAlignment;
  Engine::Vector3 safe = SafeAreaAlignment::CalculatePosition({3, 3, 2}, camera, H::left, V::bottom, 0.5f, 0, true);
  // The safe left edge 1 plus the offset 0.5; z is taken from the input.
  EXPECT_NEAR(safe.x, 1.5f, 1e-4f);
  EXPECT_NEAR(safe.y, 0.5f, 1e-4f);
  EXPECT_EQ(safe.z, 2);
  Engine::Vector3 whole = SafeAreaAlignment::CalculatePosition({3, 3, 2}, camera, H::left, V::bottom, 0.5f, 0, false);
  EXPECT_NEAR(whole.x, 0.5f, 1e-4f);
  EXPECT_NEAR(whole.y, 0, 1e-4f);
  // Offsets are measured from the whole screen either way.
  Vector2 offset = SafeAreaAlignment::CalculateOffsetForPosition(safe, camera, H::left, V::bottom);
  // 1.5 - 0 rather than the 0.5 passed in above, since the whole screen's left edge is at 0.
  EXPECT_NEAR(offset.x, 1.5f, 1e-4f);
  EXPECT_NEAR(offset.y, 0.5f, 1e-4f);
}
