#pragma once
// MovieDecoder: reads the video stream of a movie file frame by frame with FFmpeg, as RGBA
// with row 0 at the bottom (the layout of Texture2D). Only movie containers (MP4/QuickTime,
// Matroska/WebM, AVI) are opened, and only as local files, so a file's content can never make
// the decoder read another file or reach the network. Every failure (no such file, not a
// movie, no video stream, a corrupt or truncated file) is logged once, naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

class MovieDecoder {
 public:
  MovieDecoder();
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
  struct Streams;
  bool Fail(const std::string& why);
  bool Finish();
  bool Convert(std::vector<std::uint8_t>& rgba);

  std::unique_ptr<Streams> _streams;
  std::string _name;
  bool _failed = false;
  bool _ended = false;
  bool _draining = false;
  int _framesRead = 0;
};

}  // namespace Engine
