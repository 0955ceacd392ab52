#pragma once
// Helpers for tests that run the game in a window under a virtual display: a scratch folder
// for profiles and screenshots, and reading a screenshot back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/testing/VirtualDisplay.h"

namespace TestSupport {

namespace fs = std::filesystem;

inline bool LoadPng(const fs::path& file, Engine::Texture2D& out) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !bytes.empty() && out.LoadImage(bytes);
}

// Removed at the end unless TC_KEEP_SCREENSHOT is set (to look at the pictures).
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : _path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(_path);
    fs::create_directories(_path);
  }
  ~TempFolder() {
    if (!std::getenv("TC_KEEP_SCREENSHOT")) fs::remove_all(_path);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

// Runs the game in a 1280 x 720 window under xvfb-run (the path in `xvfb`), on the virtual
// clock so its frames repeat, with the source tree's data and `profile`; `arguments` follow
// (the scene, a script or --frames and --screenshot). Returns the exit status.
inline int RunGameInWindow(const std::string& xvfb, const fs::path& profile, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment = {}) {
  std::vector<std::string> command{xvfb,
                                   "-a",
                                   "-s",
                                   "-screen 0 1280x720x24",
                                   TC_GAME_BINARY,
                                   "--data",
                                   std::string(TC_SOURCE_DIR) + "/data",
                                   "--profile",
                                   profile.string(),
                                   "--virtual-clock"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Engine::Testing::RunProgram(command, environment);
}

// Plays the scenario text `script` in a window that starts in `scene`, with the profile in
// `folder`; its screenshots land in ScreenshotsOf(folder). Returns the exit status.
inline fs::path ScreenshotsOf(const TempFolder& folder) { return folder.Path() / "profile" / "screenshots"; }
inline int RunScriptInWindow(const std::string& xvfb, const TempFolder& folder, const std::string& scene,
                             const std::string& script, const std::vector<std::string>& environment = {}) {
  const fs::path file = folder.Path() / "play.scenario";
  std::ofstream(file) << script;
  return RunGameInWindow(xvfb, folder.Path() / "profile", {"--scene", scene, "--script", file.string()}, environment);
}

}  // namespace TestSupport
