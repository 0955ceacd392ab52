/*
 * Turns pointer input into the character's rotation, once a frame. Update first settles whether a
 * drag is on, from PressedOnCharacter and Released, then takes one of three paths: follow the
 * pointer, ease back fast, or ease back after the delay. The paths share _lastDragTime, which the
 * delay is counted from, and _targetRotation, which is also what FacingCamera falls back on when
 * no camera is set.
 */
#include "game/menu/MenuViewCharacter.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu {

const bool MenuViewCharacter::registered = Engine::TypeBuilder<MenuViewCharacter>("MenuViewCharacter")
                                               .Base<Engine::Behaviour>()
                                               .Field("rotationSpeed", &MenuViewCharacter::rotationSpeed)
                                               .Field("returnDelay", &MenuViewCharacter::returnDelay)
                                               .Field("camera", &MenuViewCharacter::camera)
                                               .Field("characterCollider", &MenuViewCharacter::characterCollider)
                                               .Method("FastResetRotation", &MenuViewCharacter::FastResetRotation)
                                               .Done();

// Gives FacingCamera a rotation to return before the first drag if there is no camera, so easing
// back then leaves the character as placed.
void MenuViewCharacter::Start() { _targetRotation = GetTransform()->Rotation(); }

void MenuViewCharacter::Update() {
  const double now = Engine::Time::GameTime();
  if (PressedOnCharacter()) _isDragging = true;
  // Tested after the press, so a press and release within one frame end with no drag. A release
  // that ends no drag still restarts the delay.
  if (Released()) {
    _isDragging = false;
    _lastDragTime = now;
  }
  Engine::Transform* transform = GetTransform();
  if (_isDragging) {
    _fastResetRotation = false;
    // Negative, so a pointer moving right gives a negative turn about up.
    transform->Rotate(Engine::Vectors::Up, -TurnAmount(rotationSpeed), Engine::Space::Self);
    _targetRotation = transform->Rotation();
    // Renewed in every dragged frame: a finger held still on the character does not use up the
    // delay.
    _lastDragTime = now;
    return;
  }
  const float frame = Engine::Time::DeltaTime();
  // Takes precedence over the automatic return and ignores both its switch and the delay. The flag
  // stays set after arrival, so the character keeps following the camera's direction until a drag
  // clears it.
  if (_fastResetRotation) {
    _targetRotation = FacingCamera();
    // A fraction of the remaining angle, so the turn slows as it nears the target: at speed 5 and
    // a 1/60 s frame it covers a sixth of it, against a twelfth on the delayed path.
    transform->SetRotation(Engine::Rotation::Slerp(transform->Rotation(), _targetRotation, frame * rotationSpeed * 2));
  } else if (_canAutoResetRotation && now - _lastDragTime >= returnDelay) {
    // Held at the delay so the count does not grow without end while the character rests.
    _lastDragTime = now - returnDelay;
    _targetRotation = FacingCamera();
    transform->SetRotation(Engine::Rotation::Slerp(transform->Rotation(), _targetRotation, frame * rotationSpeed));
  }
}

bool MenuViewCharacter::PressedOnCharacter() const {
  Engine::Vector3 pointer;
  if (Engine::Input::GetMouseButtonDown(0)) {
    pointer = Engine::Input::MousePosition();
  } else if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
    const Engine::Vector2 at = Engine::Input::GetTouch(0).position;
    pointer = {at.x, at.y, 0};
  } else {
    return false;
  }
  // Without a camera or a collider no drag can begin.
  if (!camera || !characterCollider) return false;
  // Anything in front of the character does not hide it from the player's finger.
  const Engine::Ray ray = camera->ScreenPointToRay(pointer);
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray.origin, ray.direction))
    if (hit.collider == characterCollider.Get()) return true;
  return false;
}

bool MenuViewCharacter::Released() {
  if (Engine::Input::GetMouseButtonUp(0)) return true;
  return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended;
}

// Not scaled by frame time, because a touch's delta is already the distance moved: 10 pixels at
// speed 5 turn 5 degrees, however many frames they take.
float MenuViewCharacter::TurnAmount(float speed) {
  if (Engine::Input::TouchCount() == 0) return Engine::Input::GetAxis("Mouse X") * speed;
  return Engine::Input::GetTouch(0).deltaPosition.x * speed * kTouchTurnScale;
}

Engine::Quaternion MenuViewCharacter::FacingCamera() const {
  if (!camera) return _targetRotation;
  // The same way the camera looks, not towards it, and with the camera's tilt included.
  return Engine::Rotation::LookRotation(camera->GetTransform()->Forward(), Engine::Vectors::Up);
}

}  // namespace Game::Scripts::Menu
