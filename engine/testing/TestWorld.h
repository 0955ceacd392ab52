#pragma once
// TestWorld: a runtime on the virtual clock with its own temporary data and profile folders,
// for tests that load files. Write data files with WriteData() before loading them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {

class TestWorld {
 public:
  explicit TestWorld(RuntimeOptions options = {});
  ~TestWorld();

  Runtime& runtime() { return *_runtime; }
  const std::filesystem::path& DataDir() const { return _data; }
  const std::filesystem::path& ProfileDir() const { return _profile; }
  // Writes a file under the data folder ("scenes/Main.json").
  void WriteData(const std::string& relativePath, const std::string& content);

 private:
  std::filesystem::path _root, _data, _profile;
  std::unique_ptr<Runtime> _runtime;
};

// Records every log message while alive; quiet keeps them off stderr.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  struct Line {
    std::string text;
    LogType type;
  };
  const std::vector<Line>& Lines() const { return _lines; }
  bool Contains(const std::string& fragment) const;
  int Count(LogType type) const;
  std::vector<std::string> Errors() const;  // the texts of the error lines, in order
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  Delegate<void(const std::string&, const std::string&, LogType)> _handler;
  bool _quiet;
};

}  // namespace Engine::Testing
