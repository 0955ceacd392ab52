/*
 * Exercises the panel and its drag handle with simulated taps, drags and stretches of running
 * time. The fixture puts both components on one object, wires them with SetUp and runs a frame, so
 * each test begins with the panel shut. Checks on when a slide ends keep a small margin around the
 * expected moment.
 */
#include "game/diagnostics/DevToolsPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CanvasConstructor.h"
#include "game/diagnostics/ScreenSpaceDraggableUI.h"

namespace DevTools {
namespace {

constexpr float kWidth = 600;
constexpr float kDuration = 0.4f;

// The overlay's handle with its 600-unit panel, sliding in 0.4 s.
class DevToolsPanelTest : public ::testing::Test {
 protected:
  DevToolsPanelTest() {
    Engine::UI::RectTransform* canvas =
        ORBEX::CanvasConstructor::CreateCanvas("Overlay", Engine::UI::RenderMode::ScreenSpaceOverlay, 10);
    Engine::UI::RectTransform* handleRect = nullptr;
    ORBEX::CanvasConstructor::AddObject("Handle", canvas, handleRect, {0, 0.5f, 0, 0.5f}, {8, 0, 76, 76});
    ORBEX::CanvasConstructor::AddObject("Panel", handleRect, panelRect, {1, 1, 1, 1}, {0, 0, kWidth, 400}, 0, 1);
    handle = handleRect->GetGameObject()->AddComponent<DragAndDrop::ScreenSpaceDraggableUI>();
    panel = handleRect->GetGameObject()->AddComponent<DevToolsPanel>();
    // SetUp has to come before the first frame, while the panel still has its 600 units, because
    // that width is what later slides open to.
    panel->SetUp(panelRect, handle, kDuration);
    world.runtime().RunFrames(1);
  }
  // One test stops time altogether, so the scale goes back to 1 afterwards.
  ~DevToolsPanelTest() override { Engine::Time::SetTimeScale(1); }
  bool PanelShown() const { return panelRect->GetGameObject()->ActiveSelf(); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;  // the click sound is not loaded here
  Engine::UI::RectTransform* panelRect = nullptr;
  DragAndDrop::ScreenSpaceDraggableUI* handle = nullptr;
  DevToolsPanel* panel = nullptr;
};

TEST_F(DevToolsPanelTest, ThePanelStartsShutAndATapSlidesItOpenInTheShowTime) {
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(panel->PanelWidth(), 0);
  handle->Click();
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(PanelShown());
  world.runtime().RunFor(kDuration / 2);
  // A quadratic ease-out stands at 1 - 0.5 * 0.5 = 0.75 at half time, about 450 units, well above
  // the 360 required here. A linear slide would reach only 300.
  EXPECT_GT(panel->PanelWidth(), 0.6f * kWidth) << "eased out: most of the way at half time";
  EXPECT_LT(panel->PanelWidth(), kWidth);
  world.runtime().RunFor(kDuration / 2 + 0.02f);
  EXPECT_FLOAT_EQ(panel->PanelWidth(), kWidth);
}

TEST_F(DevToolsPanelTest, AReversalTakesOnlyTheShareOfTheWidthAlreadyOpen) {
  handle->Click();
  world.runtime().RunFor(kDuration / 2);
  const float share = panel->PanelWidth() / kWidth;
  handle->Click();
  EXPECT_FALSE(panel->IsVisible());
  // With about 0.75 of the width open, closing should take about 0.3 s. The test looks 0.03 s
  // before that moment and again 0.03 s after it.
  world.runtime().RunFor(kDuration * share - 0.03f);
  EXPECT_TRUE(PanelShown()) << "still closing";
  EXPECT_GT(panel->PanelWidth(), 0);
  world.runtime().RunFor(0.06f);
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(panel->PanelWidth(), 0);
}

TEST_F(DevToolsPanelTest, ThePanelSlidesWhileTheGameIsPaused) {
  // A slide on scaled time would stand still at scale 0, so reaching the full width shows that it
  // runs on the unscaled clock.
  Engine::Time::SetTimeScale(0);
  handle->Click();
  world.runtime().RunFor(kDuration + 0.02f);
  EXPECT_FLOAT_EQ(panel->PanelWidth(), kWidth);
}

TEST_F(DevToolsPanelTest, TheClickThatEndsADragDoesNotTogglePanel) {
  handle->BeginDrag({100, 300, 0});
  handle->Drag({140, 320, 0});
  handle->EndDrag({150, 330, 0});
  // No frame runs between the end of the drag and this click, so it counts as the drag's release.
  handle->Click();
  EXPECT_FALSE(panel->IsVisible()) << "the release of a drag is no tap";
  // Frames have to pass before the next click is taken as a tap of its own.
  world.runtime().RunFrames(2);
  handle->Click();
  EXPECT_TRUE(panel->IsVisible()) << "a later tap is";
}

TEST_F(DevToolsPanelTest, ADraggedHandleKeepsItsGrabOffset) {
  Engine::Transform* t = handle->GetTransform();
  const Engine::Vector3 start = t->Position();
  // The grab point lies (10, 5) from the handle's position and the pointer moves on to (110, 55),
  // so the handle has to travel (100, 50). Without the kept offset it would jump to the pointer
  // and end 10 and 5 units too far.
  handle->BeginDrag(start + Engine::Vector3(10, 5, 0));
  handle->Drag(start + Engine::Vector3(110, 55, 0));
  EXPECT_NEAR(t->Position().x, start.x + 100, 1e-3);
  EXPECT_NEAR(t->Position().y, start.y + 50, 1e-3);
}

}  // namespace
}  // namespace DevTools
