#pragma once
// CharacterJumpBooster: raises the character's jump height for a while, then puts back the
// height it had when the boost began (the one the stats gave it, not the component's default).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CharacterMovement.h"
#include "game/shell/Timer.h"

namespace Game::Scripts::Character {

class CharacterJumpBooster : public Engine::Behaviour {
 public:
  // Starts the boost, or restarts it while one runs.
  void Activate();

  void SetCharacterMovement(CharacterMovement* movement) { _characterMovement = movement; }
  float BoosterRestartDuration() const { return _boosterRestartDuration; }
  const TimerModule::Timer& Timer() const { return _timer; }

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<CharacterMovement> _characterMovement;
  float _boosterDuration = 60.0f;         // s
  float _boosterRestartDuration = 15.0f;  // s
  float _boostedJumpHeight = 6.0f;
  float _defaultJumpHeight = 0.0f;
  bool _boosted = false;
  TimerModule::Timer _timer{_boosterDuration};

  static const bool registered;
};

}  // namespace Game::Scripts::Character
