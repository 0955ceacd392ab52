#pragma once
// InputOverlay: what system surfaces drawn over the game (ads, store sheets) tell the input
// system, which gives them input ahead of the game. While takesAllInput() is true the game
// sees nothing go down, held inputs read as released (without a release edge; fingers end
// as canceled, held actions are canceled) and axes as 0; every press and key going down is
// handed to the surfaces instead. At other times a press the surfaces take (a banner, an
// in-world board) is hidden from the game. Inputs still held when the surfaces let go stay
// released for the game until they are let go and pressed again. Any function may be empty;
// one that throws is logged and counts as not taking the input.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/input/KeyCode.h"

namespace Engine {

struct InputOverlay {
  std::function<bool()> takesAllInput;     // asked once per Input stage, before its events
  std::function<bool(Vector2)> takePress;  // a finger or the left mouse button going down there
  std::function<void(KeyCode)> keyDown;    // a key going down while it takes all input
};

}  // namespace Engine
