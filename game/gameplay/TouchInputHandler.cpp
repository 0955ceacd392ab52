/*
 * Reduces the frame's touches to one finger's movement and drag state, rebuilt by each UpdateInput
 * call.
 */
#include "game/gameplay/TouchInputHandler.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"

namespace Game::Scripts::InputSystems {

void TouchInputHandler::UpdateInput() {
  _delta = {0, 0};
  const std::vector<Engine::Touch> touches = Engine::Input::Touches();
  if (touches.empty()) {
    _touchId = NoTouch;
    return;
  }
  auto followed = std::find_if(touches.begin(), touches.end(),
                               [this](const Engine::Touch& touch) { return touch.fingerId == _touchId; });
  if (followed == touches.end()) {
    followed = std::find_if(touches.begin(), touches.end(),
                            [](const Engine::Touch& touch) { return !IsOverUi(touch.position); });
    if (followed == touches.end()) return;
    _touchId = followed->fingerId;
  }
  // Taken before the phase is examined, so the frame in which the finger lifts still reports its
  // last movement.
  _delta = followed->deltaPosition;
  // A finger first picked up after its Began phase, such as one that slid off a control, is
  // followed but starts no drag.
  if (followed->phase == Engine::TouchPhase::Began) {
    _dragging = true;
  } else if (!followed->IsInProgress()) {
    _dragging = false;
    _touchId = NoTouch;
  }
}

void TouchInputHandler::Disable() {
  _dragging = false;
  _touchId = NoTouch;
  _delta = {0, 0};
}

}  // namespace Game::Scripts::InputSystems
