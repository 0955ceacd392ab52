/*
 * Turns a collision or a trigger contact into a single press. Both callbacks lead to Touched,
 * which filters out other bodies, moves the piece and vibrates the device.
 */
#include "game/gameplay/PressObject.h"

#include "audio/core/Vibration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/LocalCharacter.h"

namespace Game::Scripts::Level::AnimateObjects {

const bool PressObject::registered = Engine::TypeBuilder<PressObject>("PressObject")
                                         .Base<Engine::Behaviour>()
                                         .Field("offsetPress", &PressObject::offsetPress)
                                         .Done();

void PressObject::OnCollisionEnter(const Engine::Collision& collision) { Touched(collision.gameObject); }

void PressObject::OnTriggerEnter(Engine::Collider* other) {
  if (other) Touched(other->GetGameObject());
}

void PressObject::Touched(const Engine::GameObject* by) {
  // The flag is never cleared, so later touches neither move the piece further nor vibrate again.
  if (_isPressed || !LocalCharacter::Of(by)) return;
  _isPressed = true;
  // The offset is local: -0.3 under a parent scaled by 2 lowers the piece by 0.6 in the world.
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + offsetPress);
  ORBEX::Vibration::Vibrate(kVibrationMilliseconds);
}

}  // namespace Game::Scripts::Level::AnimateObjects
