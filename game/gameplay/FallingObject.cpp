/*
 * Takes a piece from waiting through a countdown to falling. Collision and trigger entries both
 * end in Touched, which can only start the countdown; Animate advances the timer and then the
 * fall. No per-frame callback is requested, so the piece moves only when its owner calls Animate.
 */
#include "game/gameplay/FallingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/LocalCharacter.h"

namespace Game::Scripts::Level::AnimateObjects {

const bool FallingObject::registered = Engine::TypeBuilder<FallingObject>("FallingObject")
                                           .Base<Engine::Behaviour>()
                                           .Field("timeToFall", &FallingObject::timeToFall)
                                           .Field("fallSpeed", &FallingObject::fallSpeed)
                                           .Done();

void FallingObject::Awake() { initPos = GetTransform()->Position(); }

void FallingObject::OnCollisionEnter(const Engine::Collision& collision) { Touched(collision.gameObject); }

void FallingObject::OnTriggerEnter(Engine::Collider* other) {
  if (other) Touched(other->GetGameObject());
}

void FallingObject::Touched(const Engine::GameObject* by) {
  if (_isFalling || _isTimeToFall) return;
  if (!LocalCharacter::OnCharacterLayer(by)) return;
  // Another player's copy standing here drops the piece on that player's device, not on this one.
  if (!LocalCharacter::Of(by)) return;
  _isTimeToFall = true;
}

void FallingObject::Animate() {
  const float dt = Engine::Time::DeltaTime();
  if (_isTimeToFall) {
    _currentTimeToFall += dt;
    if (_currentTimeToFall >= timeToFall) {
      _isFalling = true;
      _isTimeToFall = false;
    }
  }
  // The call that ends the countdown passes this check and already makes the first step of the
  // fall.
  if (!_isFalling) return;
  // Gravity's y is negative, so the subtraction makes the speed grow as a positive downward value:
  // at -9.81, factor 5 and a 0.02 s step it gains 0.981 units/s.
  _fallSpeed -= fallSpeed * (Engine::Physics::Gravity().y * dt);
  GetTransform()->Translate({0, -_fallSpeed * dt, 0}, Engine::Space::World);
}

void FallingObject::ResetObject() {
  _isFalling = false;
  _isTimeToFall = false;
  _fallSpeed = 0;
  // A finished countdown leaves the timer at or above timeToFall; kept, it would drop the piece on
  // the first step after the next touch.
  _currentTimeToFall = 0;
  GetTransform()->SetPosition(initPos);
}

}  // namespace Game::Scripts::Level::AnimateObjects
