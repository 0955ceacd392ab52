#pragma once
// MovieDecoder: reads the video stream of a movie file frame by frame, as RGBA with row 0 at
// the bottom (the layout of Texture2D), through the decoder plug-in (MovieDecoderPlugin).
// Only movie containers (MP4/QuickTime, Matroska/WebM, AVI) are opened, and only as local
// files, so a file's content can never make the decoder read another file or reach the
// network. Every failure (no such file, not a movie, no video stream, a corrupt or truncated
// file, no decoder) is logged once, naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/video/MovieDecoderPlugin.h"
#include "engine/video/MovieSource.h"

namespace Engine {

class MovieDecoder {
 public:
  explicit MovieDecoder(MovieDecoderPlugin& plugin = MovieDecoderPlugin::Shared());
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // `name` is how log lines call the file.
  bool Open(const std::string& filePath, const std::string& name);
  Vector2Int Size() const;
  double FrameRate() const;  // frames per second
  // The next frame: its pixels (skipped when `rgba` is null) and when it is due, in seconds
  // from the first. False after the last frame, or on an error (then Failed() is true).
  bool NextFrame(std::vector<std::uint8_t>* rgba, double& dueSeconds);
  bool Failed() const { return _failed; }
  int FramesRead() const { return _framesRead; }

 private:
  bool Fail(const std::string& why);

  MovieDecoderPlugin& _plugin;
  std::unique_ptr<MovieSource> _source;
  std::string _name;
  bool _failed = false;
  bool _ended = false;
  int _framesRead = 0;
};

}  // namespace Engine
