/*
 * Keeps a drag flag from button presses in UpdateInput and reads the movement axes on request,
 * whether or not a drag is on.
 */
#include "game/gameplay/MouseInputHandler.h"

#include "engine/input/Input.h"

namespace Game::Scripts::InputSystems {

Engine::Vector2 MouseInputHandler::GetInputDelta() {
  return {Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y")};
}

void MouseInputHandler::UpdateInput() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    // Only the press is tested against the UI; a drag may pass over it later.
    if (!IsOverUi({pointer.x, pointer.y})) _dragging = true;
  }
  if (Engine::Input::GetMouseButtonUp(0)) _dragging = false;
}

}  // namespace Game::Scripts::InputSystems
