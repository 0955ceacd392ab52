/*
 * Gives a test a Runtime over a throwaway folder tree and a recorder of log messages. TestWorld
 * makes the folders first, points the options at them and only then builds the runtime. LogCapture
 * subscribes to the log and answers queries from the lines it has stored.
 */
#include "engine/testing/TestWorld.h"

#include <fstream>

#include "engine/core/FreshFolder.h"

namespace Engine::Testing {

TestWorld::TestWorld(RuntimeOptions options) {
  _root = MakeFreshFolder("towerclimb-test-");
  _data = _root / "data";
  _profile = _root / "profile";
  std::filesystem::create_directories(_data / "resources");
  std::filesystem::create_directories(_data / "scenes");
  std::filesystem::create_directories(_profile);
  options.application.dataDir = _data.string();
  options.application.profileDir = _profile.string();
  _runtime = std::make_unique<Runtime>(std::move(options));
}

TestWorld::~TestWorld() {
  // Reset by hand so that the runtime is gone before its folders are; as a member it would outlive
  // this body.
  _runtime.reset();
  std::error_code ec;
  std::filesystem::remove_all(_root, ec);
}

void TestWorld::WriteData(const std::string& relativePath, const std::string& content) {
  auto path = _data / relativePath;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the content is flushed before the
  // caller loads it.
  std::ofstream(path, std::ios::binary) << content;
}

LogCapture::LogCapture(bool quiet) : _quiet(quiet) {
  if (_quiet) Log::SetEcho(false);
  // The handler captures this, so the destructor has to remove it.
  _handler = Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
    _lines.push_back({text, type});
  });
}

LogCapture::~LogCapture() {
  Log::MessageReceived().Remove(_handler);
  if (_quiet) Log::SetEcho(true);
}

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& line : _lines)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const auto& line : _lines)
    if (line.type == LogType::Error) out.push_back(line.text);
  return out;
}

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (const auto& line : _lines) n += line.type == type ? 1 : 0;
  return n;
}

}  // namespace Engine::Testing
