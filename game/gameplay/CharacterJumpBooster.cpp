/*
 * Swaps the movement's JumpForce for a boosted one while a timer runs. Activate records the old
 * value and starts the countdown; Update runs it down and writes the record back. _boosted says
 * that a record is held, and without it Update does nothing.
 */
#include "game/gameplay/CharacterJumpBooster.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

const bool CharacterJumpBooster::registered =
    Engine::TypeBuilder<CharacterJumpBooster>("CharacterJumpBooster")
        .Base<Engine::Behaviour>()
        .Field("_characterMovement", &CharacterJumpBooster::_characterMovement)
        .Field("_boosterDuration", &CharacterJumpBooster::_boosterDuration)
        .Field("_boosterRestartDuration", &CharacterJumpBooster::_boosterRestartDuration)
        .Field("_boostedJumpHeight", &CharacterJumpBooster::_boostedJumpHeight)
        .Done();

// The member initialiser built the timer from the default duration, so it is rebuilt here from the
// field's present value.
void CharacterJumpBooster::Awake() { _timer = TimerModule::Timer(_boosterDuration); }

void CharacterJumpBooster::Activate() {
  if (!_characterMovement) return;
  // The height in force now is the one the stats copied in; a restart keeps the first record.
  if (!_boosted) _defaultJumpHeight = _characterMovement->JumpForce;
  _boosted = true;
  _characterMovement->JumpForce = _boostedJumpHeight;
  _timer.Start();
}

void CharacterJumpBooster::Update() {
  if (!_boosted) return;
  _timer.Update(Engine::Time::DeltaTime());
  if (!_timer.IsCompleted()) return;
  _timer.Stop();
  _boosted = false;
  if (_characterMovement) _characterMovement->JumpForce = _defaultJumpHeight;
}

}  // namespace Game::Scripts::Character
