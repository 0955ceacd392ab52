#pragma once
// AtomicFile: replaces a file so that a crash at any moment leaves either the old or the new
// content, never a torn file: write a temporary file beside it, flush it to disk, rename it
// over the old one, then flush the folder.
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
 public:
  static bool Write(const std::string& path, std::string_view content);
  static bool Read(const std::string& path, std::string& out);

  // For tests: make the next write stop after the temporary file is written, as a crash
  // before the rename would.
  static void FailNextWriteBeforeRename();
};

}  // namespace Engine
