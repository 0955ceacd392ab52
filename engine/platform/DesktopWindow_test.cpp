/*
 * Tests the screenshot step and the desktop window from the outside, through scenario scripts and
 * SDL events. The headless cases check that a bad screenshot line fails with its reason and leaves
 * no folder behind. The windowed case needs a display, so the test starts itself again under a
 * virtual one, and only that child opens a window. There a pushed click must travel through the
 * input backend to a GUI button, and a saved picture must show what the GUI drew.
 */
#include "engine/platform/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/VirtualDisplay.h"

using namespace Engine;
using namespace Engine::Automation;
using namespace Engine::Platform;
using Engine::Testing::LogCapture;

namespace {

namespace fs = std::filesystem;

// Plays a script to its end and returns the runner's verdict lines.
std::vector<std::string> Play(Runtime& runtime, const std::string& source, int& exitCode) {
  std::vector<ScenarioStep> steps;
  std::string error;
  EXPECT_TRUE(ScenarioScript::Parse(source, steps, error)) << error;
  ScenarioRunner runner(steps);
  std::vector<std::string> output;
  runner.SetOutput([&](const std::string& line) { output.push_back(line); });
  // The runtime has to outlive the script: the windowed test goes on with it and later checks that
  // the close event alone requested the quit.
  runner.SetQuitAtEnd(false);
  runner.Start();
  runtime.RunUntil([&] { return runner.Finished(); }, 10);
  // -1 marks a script that did not finish in time, so it cannot pass for the 0 of success or the 1
  // of a failed step.
  exitCode = runner.Finished() ? runner.ExitCode() : -1;
  return output;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. A failed
// ASSERT leaves just this helper, so the calling test runs on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event MouseButton(Uint32 type, int x, int y) {
  // Zeroing leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so the backend takes this as a
  // real mouse.
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

}  // namespace

TEST(ScreenshotStep, FailsWithAReasonWithoutAWindowOrWithAnUnsafeName) {
  struct Row {
    const char* script;
    const char* reason;
  };
  // The /tmp row gets as far as the window check, which shows that an absolute path is accepted by
  // name. The '..' rows fail earlier, on the name itself.
  const Row rows[] = {
      {"screenshot shot.png", "this run is headless"},
      {"screenshot ../outside.png", "without '..'"},
      {"screenshot shots/../../outside.png", "without '..'"},
      {"screenshot /tmp/elsewhere.png", "this run is headless"},
      {"screenshot shot.bmp", "ending in .png"},
      {"screenshot", "expected: screenshot FILE"},
      {"screenshot a.png b.png", "expected: screenshot FILE"},
  };
  for (const Row& row : rows) {
    Testing::TestWorld world;
    LogCapture log;
    int exitCode = 0;
    const auto output = Play(world.runtime(), std::string("frames 1\n") + row.script + "\n", exitCode);
    EXPECT_EQ(exitCode, 1) << row.script;
    EXPECT_NE(Joined(output).find("script failed at line 2"), std::string::npos) << row.script << "\n"
                                                                                 << Joined(output);
    EXPECT_NE(Joined(output).find(row.reason), std::string::npos) << row.script << "\n" << Joined(output);
    // The step creates folders only after its name and window checks, so a refused one leaves
    // nothing on disk.
    EXPECT_FALSE(fs::exists(world.ProfileDir() / "screenshots")) << row.script;
  }
}

// A window with the debug GUI: a green block and a button that counts its clicks. SDL
// events pushed into the window's queue go through the backend, the polled input and the
// GUI, and the screenshot step saves what the window shows.
void DebugGuiInAWindow() {
  Testing::TestWorld world([] {
    RuntimeOptions options;
    options.application.headless = false;
    return options;
  }());
  DesktopWindow desktop;
  ASSERT_TRUE(desktop.Open({.width = 320, .height = 200, .vsync = false}));
  ASSERT_EQ(DesktopWindow::Current(), &desktop);
  int clicks = 0;
  GuiSystem::Current().AddHandler([&] {
    // GUI coordinates: origin top-left, y down.
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(10, 10), ImVec2(110, 60), IM_COL32(0, 255, 0, 255));
    if (Gui::Button({200, 20, 100, 40}, "Click")) ++clicks;
  });
  world.runtime().RunFrames(2);

  // The phone platform's mouse is the first finger; the GUI sees it as mouse button 0.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 250;
  move.motion.y = 40;
  Push(move);
  // (250, 40) is the centre of the button, which starts at (200, 20) and is 100 by 40.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 250, 40));
  world.runtime().RunFrames(2);
  EXPECT_EQ(Input::TouchCount(), 1);
  Push(MouseButton(SDL_MOUSEBUTTONUP, 250, 40));
  world.runtime().RunFrames(2);
  EXPECT_EQ(clicks, 1);

  int exitCode = -1;
  // The gui folder does not have to exist: the step creates the parent folders of its file.
  const auto output = Play(world.runtime(), "screenshot gui/shot.png\n", exitCode);
  ASSERT_EQ(exitCode, 0) << Joined(output);
  const fs::path file = world.ProfileDir() / "screenshots" / "gui" / "shot.png";
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(bytes));
  ASSERT_EQ(shot.Width(), 320);
  ASSERT_EQ(shot.Height(), 200);
  // Setting this variable to a path keeps a copy of the picture to look at after the run.
  if (const char* keep = std::getenv("TC_KEEP_SCREENSHOT"))
    fs::copy_file(file, keep, fs::copy_options::overwrite_existing);
  // The image's rows count up from the bottom: the block sits near the top.
  const Color inside = shot.GetPixel(60, 200 - 35);
  // Row 165 from the bottom is 35 down from the top, inside the block's 10 to 60. Drawn upside
  // down, the block would cover 140 to 190 from the top and miss this pixel.
  EXPECT_LT(inside.r, 0.05f);
  EXPECT_GT(inside.g, 0.95f);
  // 100 down from the top is past the block's lower edge at 60.
  const Color below = shot.GetPixel(60, 200 - 100);
  EXPECT_LT(below.g, 0.9f) << "the block is drawn upside down or too tall";

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  world.runtime().Step();
  EXPECT_TRUE(world.runtime().QuitRequested());
  desktop.Close();
  EXPECT_EQ(DesktopWindow::Current(), nullptr);
}

// Runs in two processes: the parent finds xvfb-run and starts this same test again, and the child,
// seeing that it has the display, does the real work. The name given to the child must match this
// test's own suite and name, so a rename has to change both.
TEST(DesktopWindow, DrawsTheDebugGuiAndFeedsItWindowEventsUnderAVirtualDisplay) {
  if (Testing::InVirtualDisplayChild()) {
    DebugGuiInAWindow();
    return;
  }
  if (Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(
      Testing::RunSelfUnderVirtualDisplay("DesktopWindow.DrawsTheDebugGuiAndFeedsItWindowEventsUnderAVirtualDisplay",
                                          640, 480))
      << "the windowed run failed; its output is above";
}
