/*
 * Runs the overlay inside a simulated world and checks what it counts, formats and switches.
 * Errors go in through the engine's log and ad visibility through its event, while clicks come
 * from a scripted mouse aimed mostly at rectangles the overlay reports. Results are read back from
 * its getters and from engine state such as the time scale, the event system and the clipboard.
 * Logged errors count at once, but clicks need frames to run before their effect is checked.
 */
#include "game/diagnostics/TestHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/AdsInterop.h"

namespace ORBEX {
namespace {

using Engine::LogType;

// The overlay on a landscape 1280 x 720 screen, clicked through the scripted mouse.
class TestHelperTest : public ::testing::Test {
 protected:
  TestHelperTest() {
    Engine::Screen::SetSize(1280, 720);
    eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    helper = Engine::GameObject::Create("Services")->AddComponent<TestHelper>();
    world.runtime().RunFrames(2);
  }
  // A click at a GUI point (y from the top), hovering first as a finger's press does.
  void ClickAt(Engine::Vector2 gui) {
    Engine::ScriptedInput& script = Engine::InputSystem::Current().Scripted();
    // The mouse counts y from the bottom and the GUI from the top, so GUI y 10 on the 720 high
    // screen becomes mouse y 710.
    script.MouseMove({gui.x, Engine::Screen::Height() - gui.y});
    world.runtime().RunFrames(2);
    // Press and release each get their own frames, so the GUI sees them as separate steps; without
    // the gap both could fall into one frame.
    script.MouseDown(0);
    world.runtime().RunFrames(2);
    script.MouseUp(0);
    world.runtime().RunFrames(2);
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::UI::EventSystem* eventSystem = nullptr;
  TestHelper* helper = nullptr;
};

TEST_F(TestHelperTest, ErrorsAssertsAndExceptionsAreCountedWithAtMostThreeStackLines) {
  // clang-format off
  const struct Row { LogType type; int counted; } rows[] = {
      {LogType::Warning, 0}, {LogType::Log, 0}, {LogType::Error, 1}, {LogType::Assert, 1}, {LogType::Exception, 1},
  };
  // clang-format on
  int expected = 0;
  // The expected count runs on across the rows: 0, 0, 1, 2, 3.
  for (const Row& row : rows) {
    Engine::Log::Write(row.type, "it broke", "first\n\nsecond\nthird\nfourth");
    expected += row.counted;
    EXPECT_EQ(helper->ErrorsCount(), expected) << Engine::LogTypeName(row.type);
  }
  // The blank stack line is skipped without using up one of the three places, so "third" still
  // appears and "fourth" is cut.
  const std::string oneEntry = "-- it broke\n > first\n > second\n > third\n\n";
  EXPECT_EQ(helper->ErrorsList(), oneEntry + oneEntry + oneEntry);
}

TEST_F(TestHelperTest, LongLinesAddTheirEstimatedWrappedLines) {
  // Whole multiples of 110 count: 230 / 110 gives 2 and 111 / 110 gives 1, while "short" and the
  // empty stack add nothing.
  Engine::Log::Write(LogType::Error, std::string(230, 'x'), "");
  Engine::Log::Write(LogType::Error, "short", std::string(111, 's'));
  EXPECT_EQ(helper->AdditionalLine(), 2 + 1) << "110 characters a line on a landscape screen";
}

TEST_F(TestHelperTest, TheFrameRateIsColouredBelowFiftyFps) {
  // clang-format off
  const struct Row { int fps; const char* text; } rows[] = {
      {12, "<color=red> FPS: 12</color>"},
      {15, "<color=orange> FPS: 15</color>"},
      {49, "<color=orange> FPS: 49</color>"},
      {50, " FPS: 50"},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(TestHelper::FrameRateText(row.fps), row.text);
}

TEST_F(TestHelperTest, ThePanelShowsTheSceneTimeInterstitialsAndTheSampledFrameRate) {
  // Becoming visible and then hidden again is one interstitial, so the pair must raise the count
  // to 1, not 2.
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Invoke(true);
  ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged().Invoke(false);
  world.runtime().RunFor(1.1f);
  EXPECT_EQ(helper->LastFPS(), 60) << "the virtual clock's 1/60 s frame";
  EXPECT_NE(helper->TotalSystemInfo().find("\nInter count 1\nTime: 00:01 FPS: 60"), std::string::npos)
      << helper->TotalSystemInfo();
}

// The slider value loses its fraction and is then halved: 3.9 becomes 3, then 1.5.
TEST_F(TestHelperTest, TheSliderSetsTheTimeScaleInHalfSteps) {
  // clang-format off
  const struct Row { float value, scale; } rows[] = {{3.9f, 1.5f}, {0.4f, 0}, {6, 3}, {1, 0.5f}};
  // clang-format on
  for (const Row& row : rows) EXPECT_FLOAT_EQ(TestHelper::TimeScaleForSlider(row.value), row.scale) << row.value;

  const Engine::Rect slider = helper->SliderRect();
  ClickAt({slider.x + slider.width * 0.75f, slider.y + 8});  // the bar is one text line high
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2) << "three quarters of 0..6 is 4.5, so 2 in half steps";
  Engine::Time::SetTimeScale(1);
}

TEST_F(TestHelperTest, TheMainButtonHidesThePanelAndThenShowsTheFrameRate) {
  // Lets a frame rate be sampled first, since lastFPS starts at 0 and the button shows it once the
  // panel is closed.
  world.runtime().RunFor(1.1f);
  EXPECT_EQ(helper->MainButtonText(), "Hide");
  ClickAt(helper->MainButtonRect().Center());
  EXPECT_FALSE(helper->IsOpen());
  EXPECT_EQ(helper->MainButtonText(), "60");
}

TEST_F(TestHelperTest, TheErrorListTurnsTheGameUiOffUntilItIsTapped) {
  Engine::Log::Write(LogType::Error, "missing sprite", "");
  world.runtime().RunFrames(2);
  ClickAt(helper->ErrorsButtonRect().Center());
  ASSERT_TRUE(helper->IsErrorsLogOpen());
  EXPECT_FALSE(eventSystem->Enabled());
  ClickAt({100, 10});
  EXPECT_FALSE(helper->IsErrorsLogOpen());
  EXPECT_TRUE(eventSystem->Enabled());
}

TEST_F(TestHelperTest, TheCopyButtonPutsTheErrorsOnTheClipboard) {
  Engine::Log::Write(LogType::Error, "missing sprite", "");
  world.runtime().RunFrames(2);
  const Engine::Rect errors = helper->ErrorsButtonRect();
  // The copy button sits under the errors button, one button height and a gap of 3 further down.
  ClickAt({errors.Center().x, errors.Center().y + helper->MainButtonRect().height + 3});
  EXPECT_EQ(Engine::Application::ClipboardText(), "-- missing sprite\n\n");
}

}  // namespace
}  // namespace ORBEX
