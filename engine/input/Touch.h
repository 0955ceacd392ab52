#pragma once
// Touch: one finger on the touchscreen as the polled input reports it. A touch begins,
// moves or stays, and ends or is canceled; an ended touch is reported for one more frame.
#include <string_view>

#include "engine/core/MathTypes.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f, 0.0f};       // screen pixels, origin bottom-left
  Vector2 deltaPosition{0.0f, 0.0f};  // movement this frame
  Vector2 startPosition{0.0f, 0.0f};  // where the finger went down
  TouchPhase phase = TouchPhase::Began;

  bool IsInProgress() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace Engine
