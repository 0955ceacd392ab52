#pragma once
// MovieSource: one movie file opened by the decoder plug-in (see MovieDecoderPlugin), the
// only library that links the movie libraries. It reports failures as text; MovieDecoder
// logs them, naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

class MovieSource {
 public:
  enum class Read { Frame, End, Error };

  virtual ~MovieSource() = default;
  virtual Vector2Int Size() const = 0;
  virtual double FrameRate() const = 0;  // frames per second
  // The next frame: its pixels as RGBA with row 0 at the bottom (skipped when `rgba` is
  // null) and when it is due, in seconds from the first. End after the last frame; Error
  // with `error` set when the file is damaged or cut short.
  virtual Read Next(std::vector<std::uint8_t>* rgba, double& dueSeconds, std::string& error) = 0;
};

// The plug-in's one entry point: the opened file, or null and why it cannot be played.
using OpenMovieSource = std::unique_ptr<MovieSource> (*)(const std::string& filePath, std::string& error);
inline constexpr const char* kOpenMovieSourceSymbol = "TcOpenMovieSource";

}  // namespace Engine
