// The scenario step "screenshot FILE": draws the current frame of the desktop window and
// saves it as a PNG where ScreenshotPath.h puts it (a relative FILE under <profile>/screenshots,
// an absolute one as it is). Headless runs have no window to draw, and the step fails there
// with a message saying so.
#include <filesystem>
#include <system_error>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/ScreenshotPath.h"

namespace Engine::Platform {
namespace {

namespace fs = std::filesystem;

Routine ScreenshotStep(Automation::ScenarioRunner& runner, Automation::Words args) {
  fs::path file;
  std::string error;
  if (args.size() != 1) {
    runner.Fail("expected: screenshot FILE (a path ending in .png)");
    co_return;
  }
  if (!ResolveScreenshotPath(args[0], Application::ProfilePath(), file, error)) {
    runner.Fail(error);
    co_return;
  }
  DesktopWindow* desktop = DesktopWindow::Current();
  if (!desktop || !desktop->IsOpen()) {
    runner.Fail("screenshot needs a window, and this run is headless (run without --headless; under xvfb-run "
                "without a display)");
    co_return;
  }
  std::error_code folderError;
  fs::create_directories(file.parent_path(), folderError);
  if (folderError) {
    runner.Fail("cannot make the folder " + file.parent_path().string() + ": " + folderError.message());
    co_return;
  }
  if (!desktop->Window().SaveScreenshot(file.string())) {
    runner.Fail("cannot write the screenshot " + file.string());
    co_return;
  }
  co_await Wait::NextFrame();
}

const bool registered = [] {
  Automation::ScenarioRunner::AddStep("screenshot", ScreenshotStep);
  return true;
}();

}  // namespace
}  // namespace Engine::Platform
