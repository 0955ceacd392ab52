// Feeds bytes as the preference file (<profile>/prefs.json) to the preference store. What it
// reads must survive a save and a reload unchanged, and a file it refuses must be kept
// aside, never written over. One runtime serves the process; each run starts from no file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

Testing::TestWorld& World() {
  static const bool quiet = (Log::SetEcho(false), true);  // every refused file logs
  static Testing::TestWorld world;
  (void)quiet;
  return world;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Testing::TestWorld& world = World();
  const fs::path file = PlayerPrefs::FilePath();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << input;
  PlayerPrefs::Reload();

  if (!fs::exists(file)) {
    // Refused: the bytes must be kept aside, whole.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(world.ProfileDir())) {
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) != 0) continue;
      kept = kept || ReadAll(entry.path()) == input;
      fs::remove(entry.path());
    }
    if (!kept) std::abort();
  } else if (PlayerPrefs::Save()) {
    const std::string saved = ReadAll(file);
    PlayerPrefs::Reload();
    if (!PlayerPrefs::Save() || ReadAll(file) != saved) std::abort();
  }
  PlayerPrefs::DeleteAll();
  fs::remove(file);
  PlayerPrefs::Reload();
  return 0;
}
