#pragma once
// PointerUtils: whether a screen position lies over anything the UI event system's
// raycasters hit (any element that takes ray-casts, on any canvas), so that a press that
// starts on the UI does not also steer the game. Without an event system nothing is over UI.
#include "engine/core/MathTypes.h"
#include "engine/input/Touch.h"

namespace Game::Scripts::Utils {

class PointerUtils {
 public:
  // At the current mouse position.
  static bool IsPointerOverUIObject();
  static bool IsPointerOverUIObject(const Engine::Touch& touch);
  static bool IsPointerOverUIObject(Engine::Vector2 screenPosition);
};

}  // namespace Game::Scripts::Utils
