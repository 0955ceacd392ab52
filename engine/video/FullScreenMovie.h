#pragma once
// FullScreenMovie: plays a movie over the whole screen and returns when it has ended, the
// way a phone's full-screen movie player does (the splash movie at start-up).
//
// Paths are relative to the data folder (or absolute inside it) and may not leave it. In a
// windowed run (the current runtime has an open DesktopWindow) each frame is drawn at the
// movie's frame rate, placed by the scaling mode on the background colour, while the
// window's events are pumped: closing the window ends the movie and leaves the quit request
// for the caller to see. Headless, the file is decoded completely without waiting, so a bad
// file is reported just the same, and one line describes it.
#include <functional>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/video/MovieLayout.h"

namespace Engine {

enum class MovieControlMode {
  Full,           // no controls are drawn; input ends the movie, as their Done button would
  Minimal,        // likewise
  CancelOnInput,  // a key, click, touch or controller button ends the movie
  Hidden,         // the movie always plays to its end
};

class FullScreenMovie {
 public:
  // Waits until the next frame is due, `dueSeconds` after the movie began.
  using FrameWait = std::function<void(double dueSeconds)>;

  // True when the movie played to its end, was cancelled or the window was closed; false,
  // with one logged error, for a bad path or a missing, truncated or corrupt file.
  static bool Play(const std::string& path, Color background, MovieControlMode controls, MovieScalingMode scaling);

  // Replaces the real-time wait of the current runtime's windowed playback (tests); an
  // empty function puts real time back.
  static void SetFrameWait(FrameWait wait);
};

}  // namespace Engine
