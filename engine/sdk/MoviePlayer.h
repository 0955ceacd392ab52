#pragma once
// MoviePlayer: the stand-in for the phone's full-screen movie player. A movie plays for the
// settings' length (SdkSettings::movie); nothing decodes it, so a windowed run paints a panel
// of its background colour with the file name, and a headless run only lets the time pass.
// Play returns at once: the caller waits while IsPlaying(). Paths are under the streaming
// assets folder (<data>/streaming) and must stay inside it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

namespace Engine::Sdk {

enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };
enum class MovieScalingMode { None, AspectFit, AspectFill, Fill };

struct MoviePanelState {
  std::string path;
  Color background;
  float secondsLeft = 0;
  MovieScalingMode scaling = MovieScalingMode::AspectFit;
};

class MoviePlayer {
 public:
  // False, doing nothing, for an empty path; false with a logged error for a path outside
  // the streaming folder or a missing file. A movie already playing is replaced.
  static bool PlayFullScreen(const std::string& path, Color background, MovieControlMode controls,
                             MovieScalingMode scaling);
  static bool IsPlaying();
  static bool TryGetPanel(MoviePanelState& out);
  // A tap: ends a movie whose controls allow cancelling.
  static void Tap();
  static Event<>& Finished();
};

}  // namespace Engine::Sdk
