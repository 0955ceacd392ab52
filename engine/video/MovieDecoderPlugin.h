#pragma once
// MovieDecoderPlugin: the movie decoder lives in a plug-in library beside this module's, the
// only one that links the movie libraries (FFmpeg). It is loaded when the first movie opens,
// so a game that plays no movie never loads them. A plug-in or library that is missing
// makes every movie fail with one error saying what could not be loaded.
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/video/MovieSource.h"

namespace Engine {

class MovieDecoderPlugin {
 public:
  explicit MovieDecoderPlugin(std::filesystem::path file);
  MovieDecoderPlugin(const MovieDecoderPlugin&) = delete;
  MovieDecoderPlugin& operator=(const MovieDecoderPlugin&) = delete;

  static MovieDecoderPlugin& Shared();  // the one installed beside this module

  // Loads the plug-in on the first call; null when it cannot be loaded (Error() says why).
  OpenMovieSource Opener();
  const std::string& Error() const { return _error; }
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  std::once_flag _loaded;
  OpenMovieSource _open = nullptr;
  std::string _error;
};

}  // namespace Engine
