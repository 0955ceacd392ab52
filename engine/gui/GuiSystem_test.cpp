/*
 * Drives the GUI through whole runtime frames with scripted mouse and touch input, and checks what
 * the widgets return. Each test adds handlers that draw widgets and store their results, queues
 * input, steps the runtime and then compares. The fixture also gathers logged errors, so a test
 * can demand none or an exact number. The last test checks the style arithmetic and needs no
 * runtime.
 */
#include "engine/gui/GuiSystem.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace Engine;

namespace {

constexpr Rect buttonRect{100, 100, 200, 50};  // y down, as overlays lay out

// Screen point of the polled input (y up) for a GUI point (y down).
Vector2 ToScreen(Vector2 gui) { return {gui.x, static_cast<float>(Screen::Height()) - gui.y}; }

class GuiTest : public ::testing::Test {
 protected:
  // Collects errors and exceptions but not warnings, so the recovery warnings from GuiSystem do
  // not add to the count.
  GuiTest() {
    Log::SetEcho(false);
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error || type == LogType::Exception) errors.push_back(text);
    });
  }
  ~GuiTest() override { Log::SetEcho(true); }

  // Runs the frames of a script, counting the button's clicks in each.
  std::vector<int> ClicksPerFrame(int frames) {
    std::vector<int> clicks(frames, 0);
    int frame = 0;
    // The handler captures this call's locals and stays registered, so call this once per test and
    // run no frames after it returns.
    gui.AddHandler([&] { clicks[frame] += Gui::Button(buttonRect, "Press") ? 1 : 0; });
    for (frame = 0; frame < frames; ++frame) {
      // The step runs before the frame, so its input is already queued when that frame polls.
      if (frame < static_cast<int>(steps.size()) && steps[frame]) steps[frame]();
      runtime.Step();
    }
    return clicks;
  }

  // Must stay ahead of gui, whose initialiser looks the system up in the current runtime.
  Runtime runtime;
  GuiSystem& gui = GuiSystem::Current();
  ScriptedInput& script = InputSystem::Current().Scripted();
  std::vector<std::function<void()>> steps;
  std::vector<std::string> errors;
};

}  // namespace

// The press is queued for frame 2 and the release for frame 4, so the single click must appear in
// entry 4, not at the press.
TEST_F(GuiTest, ButtonClicksOnceWhenPressedAndReleasedOverIt) {
  const Vector2 inside = ToScreen(buttonRect.Center());
  steps = {[&] { script.MouseMove(inside); }, nullptr, [&] { script.MouseDown(0); }, nullptr,
           [&] { script.MouseUp(0); }};
  EXPECT_EQ(ClicksPerFrame(7), (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
}

// The press at (10, 10) misses the button, which spans x 100 to 300 and y 100 to 150, so the later
// release at its centre must not count.
TEST_F(GuiTest, PressOutsideThenReleaseOverTheButtonIsNoClick) {
  steps = {[&] {
             script.MouseMove(ToScreen({10, 10}));
           },
           nullptr,
           [&] { script.MouseDown(0); },
           [&] { script.MouseMove(ToScreen(buttonRect.Center())); },
           nullptr,
           [&] { script.MouseUp(0); }};
  const auto clicks = ClicksPerFrame(8);
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), 1), 0);
}

// Checks the total over four frames, which leaves open the frame in which the click lands.
TEST_F(GuiTest, AFingerTapClicksThroughTheSimulatedMouse) {
  int clicks = 0;
  gui.AddHandler([&] { clicks += Gui::Button(buttonRect, "Tap") ? 1 : 0; });
  script.MouseMove(ToScreen(buttonRect.Center()));  // hover first: the GUI hit-tests last frame's windows
  runtime.RunFrames(2);
  script.Tap(ToScreen(buttonRect.Center()));
  runtime.RunFrames(4);
  EXPECT_EQ(clicks, 1);
}

// The bar runs from x 100 to 700, so value 3 of 0..6 puts the thumb at 400. Dragging to 600 gives
// about (600 - 100) / 600 * 6 = 5; the bounds leave room for the thumb's width. At x 2000 the
// value stops at 6.
TEST_F(GuiTest, SliderFollowsTheDraggedThumbAndStaysInRange) {
  const Rect bar{100, 300, 600, 30};
  float value = 3.0f;
  gui.AddHandler([&] { value = Gui::HorizontalSlider(bar, value, 0.0f, 6.0f); });
  script.MouseMove(ToScreen({400, 315}));  // the thumb at the middle
  runtime.RunFrames(2);
  script.MouseDown(0);
  runtime.Step();
  script.MouseMove(ToScreen({600, 315}));
  runtime.RunFrames(2);
  EXPECT_GT(value, 4.5f);
  EXPECT_LT(value, 5.5f);
  script.MouseMove(ToScreen({2000, 315}));
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 6.0f);
  script.MouseUp(0);
  runtime.Step();
}

TEST_F(GuiTest, OutOfRangeSliderValuesAreClamped) {
  struct Row {
    float value, expected;
  };
  for (const Row row : {Row{-1, 0}, Row{9, 6}, Row{NAN, 0}, Row{2.5f, 2.5f}}) {
    // Lies outside the slider's range, so a handler that never ran fails the check.
    float seen = -100;
    const int id = gui.AddHandler([&] { seen = Gui::HorizontalSlider({0, 0, 100, 20}, row.value, 0, 6); });
    runtime.Step();
    // Removed so that only the current row's slider is drawn in the next step.
    gui.RemoveHandler(id);
    EXPECT_FLOAT_EQ(seen, row.expected) << row.value;
  }
}

// The first handler throws with its scroll view still open in each of three frames. That must give
// exactly three errors, while the second handler still runs every time.
TEST_F(GuiTest, AFailingHandlerIsLoggedAndLeavesTheOthersAndLaterFramesWorking) {
  int later = 0;
  gui.AddHandler([] {
    Gui::BeginScrollView({0, 0, 100, 100}, {0, 0}, {0, 0, 100, 400});
    throw std::runtime_error("overlay broke");
  });
  gui.AddHandler([&] {
    ++later;
    Gui::Label({0, 0, 100, 20}, "still here");
  });
  runtime.RunFrames(3);
  EXPECT_EQ(later, 3);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("overlay broke"), std::string::npos);
  EXPECT_NE(gui.DrawData(), nullptr);
}

// Content 400 px high in a 100 px view can scroll by 300 at most, so 900 comes back as 300 and -5
// as 0.
TEST_F(GuiTest, ScrollViewTakesTheCallersPositionClampedToItsContent) {
  struct Row {
    Vector2 asked, expected;
  };
  for (const Row row : {Row{{0, 150}, {0, 150}}, Row{{0, 900}, {0, 300}}, Row{{0, -5}, {0, 0}}}) {
    Vector2 seen{-1, -1};
    const int id = gui.AddHandler([&] {
      seen = Gui::BeginScrollView({0, 0, 200, 100}, row.asked, {0, 0, 180, 400});
      Gui::Label({0, 0, 180, 20}, "line");
      Gui::EndScrollView();
    });
    runtime.Step();
    gui.RemoveHandler(id);
    EXPECT_EQ(seen, row.expected) << row.asked.y;
  }
}

TEST_F(GuiTest, TheGuiFrameFollowsTheScreenAndWidgetsOutsideAPassDoNothing) {
  Screen::SetSize(800, 480);
  runtime.Step();
  ImGui::SetCurrentContext(gui.Context());
  EXPECT_EQ(ImGui::GetIO().DisplaySize.x, 800.0f);
  EXPECT_EQ(ImGui::GetIO().DisplaySize.y, 480.0f);
  // The step has ended, so this call is outside a GUI pass.
  EXPECT_FALSE(Gui::Button(buttonRect, "outside"));
  Gui::EndScrollView();
  EXPECT_TRUE(errors.empty());
}

// Size 26 gives 26 * 1.15 = 29.9, rounded to 30. Sizes 0 and -4 fall back to 13, giving 15 and
// scale 1.
TEST(GuiStyleTest, LineHeightAndScaleFollowTheFontSize) {
  struct Row {
    int fontSize;
    float lineHeight, scale;
  };
  for (const Row row : {Row{13, 15, 1}, Row{26, 30, 2}, Row{20, 23, 20.0f / 13}, Row{0, 15, 1}, Row{-4, 15, 1}}) {
    GuiStyle style = GuiSkin::Label();
    style.fontSize = row.fontSize;
    EXPECT_FLOAT_EQ(style.LineHeight(), row.lineHeight) << row.fontSize;
    EXPECT_FLOAT_EQ(style.FontScale(), row.scale) << row.fontSize;
  }
}
