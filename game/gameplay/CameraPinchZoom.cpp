/*
 * Turns a two-finger pinch into a change of the free-look camera's field of view. Each frame both
 * touches must pass the filters for phase, joystick and UI. The finger distance now is then
 * compared with the distance rebuilt from the touches' own deltas. Only the pinch flag and the
 * time of the last zoom step carry over between frames.
 */
#include "game/gameplay/CameraPinchZoom.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace Game::Scripts::Cameras {

const bool CameraPinchZoom::registered = Engine::TypeBuilder<CameraPinchZoom>("CameraPinchZoom")
                                             .Base<Engine::Behaviour>()
                                             .Field("freeLookCamera", &CameraPinchZoom::freeLookCamera)
                                             .Field("zoomSpeed", &CameraPinchZoom::zoomSpeed)
                                             .Field("minFOV", &CameraPinchZoom::minFOV)
                                             .Field("maxFOV", &CameraPinchZoom::maxFOV)
                                             .Field("joystickRadius", &CameraPinchZoom::joystickRadius)
                                             .Field("minPinchDistance", &CameraPinchZoom::minPinchDistance)
                                             .Field("pinchThreshold", &CameraPinchZoom::pinchThreshold)
                                             .Done();

void CameraPinchZoom::Update() {
  const std::vector<Engine::Touch> touches = Engine::Input::Touches();
  const bool two = touches.size() == 2 && CanPinch(touches[0]) && CanPinch(touches[1]);
  const float distance = two ? glm::distance(touches[0].position, touches[1].position) : 0;
  // Without two usable fingers the distance is 0 and the pinch ends here, so one finger drifting
  // onto the joystick stops it at once.
  if (!two || distance < minPinchDistance) {
    isPinching = false;
    return;
  }
  isPinching = true;
  const double now = Engine::Time::GameTime();
  const bool moved = touches[0].deltaPosition != Engine::Vector2(0, 0) ||
                     touches[1].deltaPosition != Engine::Vector2(0, 0);
  // The pinch flag is already set, so IsPinching stays true while the fingers rest or the cooldown
  // runs. The starting lastZoomTime of -1 lets the first step through.
  if ((lastZoomTime >= 0 && now - lastZoomTime < kZoomCooldown) || !moved || !freeLookCamera) return;
  const float previous = glm::distance(touches[0].position - touches[0].deltaPosition,
                                       touches[1].position - touches[1].deltaPosition);
  const float change = distance - previous;
  if (std::fabs(change) <= pinchThreshold) return;
  float& fov = freeLookCamera->Lens().fieldOfView;
  // Spreading from 200 to 250 px gives a change of 50, so 0.2 * -50 takes 70 degrees down to 60.
  fov = std::clamp(fov + zoomSpeed * -change, minFOV, maxFOV);
  lastZoomTime = now;
}

bool CameraPinchZoom::CanPinch(const Engine::Touch& touch) const {
  return touch.phase != Engine::TouchPhase::Began && touch.IsInProgress() && !OverJoystick(touch.position) &&
         !OverBlockingUi(touch.position);
}

bool CameraPinchZoom::OverJoystick(Engine::Vector2 position) const {
  if (joystickArea) return joystickArea->Contains(position);
  return position.x < joystickRadius && position.y < joystickRadius;
}

bool CameraPinchZoom::OverBlockingUi(Engine::Vector2 position) {
  auto* events = Engine::UI::EventSystem::Current();
  if (!events) return false;
  // A single hit without "CameraUI" in its name blocks the finger, even if other hits at that
  // point have it.
  for (const auto& hit : events->RaycastAll(position))
    if (hit.gameObject && hit.gameObject->Name().find("CameraUI") == std::string::npos) return true;
  return false;
}

}  // namespace Game::Scripts::Cameras
