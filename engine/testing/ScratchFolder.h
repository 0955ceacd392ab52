#pragma once
// ScratchFolder: a test's own new temporary folder, removed with everything in it at the end.
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/FreshFolder.h"

namespace Engine::Testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) : _path(MakeFreshFolder(prefix)) {}
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace Engine::Testing
