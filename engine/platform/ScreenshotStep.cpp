// The scenario step "screenshot FILE": draws the current frame of the desktop window and
// saves it as a PNG under <profile>/screenshots. FILE is a relative path ending in .png
// without ".." parts, so a script can only write inside that folder. Headless runs have no
// window to draw, and the step fails there with a message saying so.
#include <filesystem>
#include <system_error>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/platform/DesktopWindow.h"

namespace Engine::Platform {
namespace {

namespace fs = std::filesystem;

bool SafeScreenshotName(const std::string& name) {
  const fs::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const fs::path& part : path)
    if (part == ".." || part == ".") return false;
  return path.extension() == ".png";
}

Routine ScreenshotStep(Automation::ScenarioRunner& runner, Automation::Words args) {
  if (args.size() != 1 || !SafeScreenshotName(args[0])) {
    runner.Fail("expected: screenshot FILE (a relative path ending in .png, without '..')");
    co_return;
  }
  DesktopWindow* desktop = DesktopWindow::Current();
  if (!desktop || !desktop->IsOpen()) {
    runner.Fail("screenshot needs a window, and this run is headless (run without --headless; under xvfb-run "
                "without a display)");
    co_return;
  }
  const fs::path file = fs::path(Application::ProfilePath()) / "screenshots" / args[0];
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) {
    runner.Fail("cannot make the folder " + file.parent_path().string() + ": " + error.message());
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
