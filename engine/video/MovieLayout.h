#pragma once
// MovieLayout: where a movie's picture goes on the screen for a scaling mode. The rectangle
// is in screen pixels (origin bottom-left), centred; parts of it may lie off screen
// (AspectFill, or None with a movie larger than the screen). What it leaves uncovered shows
// the background colour.
#include "engine/core/MathTypes.h"

namespace Engine {

enum class MovieScalingMode {
  None,        // the movie's own pixel size
  AspectFit,   // as large as fits whole, keeping the aspect: bars on two sides
  AspectFill,  // as small as covers the screen, keeping the aspect: two sides cut off
  Fill,        // stretched to the screen
};

class MovieLayout {
 public:
  static Rect Place(Vector2Int movieSize, Vector2Int screenSize, MovieScalingMode scaling);
};

}  // namespace Engine
