#pragma once
// MoviePlayer: the phone's full-screen movie player. A movie file (MP4, Matroska or AVI under
// the streaming assets folder, <data>/streaming) is checked whole when it starts and then
// plays for its own length in unscaled time: a windowed run shows its frames, placed by the
// scaling mode on the background colour; a headless run only lets the time pass. Play
// returns at once: the caller waits while IsPlaying(). No controls are drawn; with
// CancelOnInput a tap ends the movie.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/video/MovieLayout.h"

namespace Engine {
class Texture2D;
}

namespace Engine::Sdk {

enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };
using Engine::MovieScalingMode;

struct MoviePanelState {
  std::string path;
  Color background;
  float secondsLeft = 0;
  MovieScalingMode scaling = MovieScalingMode::AspectFit;
  Vector2Int size{0, 0};  // the movie's picture, in pixels
};

class MoviePlayer {
 public:
  // False, doing nothing, for an empty path; false with a logged error for a path outside
  // the streaming folder, a missing file or one that is not a whole, readable movie. A movie
  // already playing is replaced.
  static bool PlayFullScreen(const std::string& path, Color background, MovieControlMode controls,
                             MovieScalingMode scaling);
  static bool IsPlaying();
  static bool TryGetPanel(MoviePanelState& out);
  // The picture due now (decoded as it is asked for); none before the first frame is read.
  static std::shared_ptr<Texture2D> CurrentFrame();
  // A tap: ends a movie whose controls allow cancelling.
  static void Tap();
  static Event<>& Finished();
};

}  // namespace Engine::Sdk
