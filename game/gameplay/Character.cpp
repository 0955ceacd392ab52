/*
 * Connects the input service to the character's movement, animation and sound modules, and passes
 * the health module's death on to its own listeners. Construct stores the services, Initialize
 * hands the modules their stats, and Start subscribes to the jump button and the sound events.
 * Update then drives sound and animation while FixedUpdate drives movement. Two flags keep this in
 * order: _initialize opens the per-frame work, and _wired tells OnDestroy whether Start's
 * subscriptions exist.
 */
#include "game/gameplay/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Level {

const bool Character::registered = [] {
  Engine::InjectionRegistry::Register(&Character::Construct);
  return Engine::TypeBuilder<Character>("Character")
      .Base<Engine::Behaviour>()
      .Field("_groundChecker", &Character::_groundChecker)
      .Field("_characterMovement", &Character::_characterMovement)
      .Field("characterGravity", &Character::characterGravity)
      .Field("rb", &Character::rb)
      .Field("stateMachine", &Character::stateMachine)
      .Field("_characterAnimator", &Character::_characterAnimator)
      .Field("_characterSounder", &Character::_characterSounder)
      .Done();
}();

void Character::Construct(std::shared_ptr<Infrastructure::IStaticDataService> staticDataService,
                          std::shared_ptr<Infrastructure::IInputService> inputService) {
  _staticDataService = std::move(staticDataService);
  _inputService = std::move(inputService);
}

// Both checks come before any module is touched, so a failure leaves none of them half set up and
// _initialize stays false. The sounder, animator and health module are optional; the four modules
// in the second check are required.
void Character::Initialize() {
  const auto configs = _staticDataService ? _staticDataService->Configs() : nullptr;
  if (!configs || !configs->CharacterStatsConfig) {
    Engine::Log::Error("Character '" + GetGameObject()->Name() +
                       "': no CharacterStatsConfig, so it stays uninitialised");
    return;
  }
  if (!_groundChecker || !_characterMovement || !characterGravity || !rb) {
    Engine::Log::Error("Character '" + GetGameObject()->Name() +
                       "': its template lacks the ground checker, movement, gravity or body");
    return;
  }
  const auto& stats = *configs->CharacterStatsConfig;
  if (_characterSounder) _characterSounder->Initialize();
  _groundChecker->Initialize(stats.GroundCheckerStat);
  _characterMovement->Initialize(characterGravity.Get(), _groundChecker.Get(), rb.Get(), stats.MovementStat);
  if (stateMachine) {
    stateMachine->Initialize(this);
    // Remembering the health module already subscribed to keeps a second Initialize from adding
    // the handler twice, which would raise each death twice.
    if (_deathHeard != stateMachine) {
      stateMachine->OnDeath().Add({this, &Character::RaiseDeath});
      _deathHeard = stateMachine;
    }
  }
  _initialize = true;
}

void Character::Start() {
  if (!_inputService) return;  // a copy made without the container belongs to someone else
  _inputService->AddOnButtonPressed({this, &Character::HandleButtonPressed});
  if (_characterSounder) {
    _groundChecker->OnLandingToGround().Add(
        {_characterSounder.Get(), &Scripts::Character::CharacterSounder::PlayLandingSmall});
    _characterMovement->OnSucceededJump().Add(
        {_characterSounder.Get(), &Scripts::Character::CharacterSounder::PlayJump});
    _characterMovement->OnSucceededSecondJump().Add(
        {_characterSounder.Get(), &Scripts::Character::CharacterSounder::PlaySecondJump});
  }
  // Set only after the subscriptions, so a character that returned early above skips their removal
  // in OnDestroy.
  _wired = true;
}

void Character::OnDestroy() {
  // This comes before the _wired check because the death handler is added by Initialize, not by
  // Start.
  if (auto* health = _deathHeard.Get()) health->OnDeath().RemoveTarget(this);
  if (!_wired) return;
  if (_inputService) _inputService->RemoveOnButtonPressed({this, &Character::HandleButtonPressed});
  // The modules may go first in the same teardown; whatever is left lets go of the sounder.
  if (auto* sounder = _characterSounder.Get()) {
    if (auto* checker = _groundChecker.Get()) checker->OnLandingToGround().RemoveTarget(sounder);
    if (auto* movement = _characterMovement.Get()) {
      movement->OnSucceededJump().RemoveTarget(sounder);
      movement->OnSucceededSecondJump().RemoveTarget(sounder);
    }
  }
}

void Character::HandleButtonPressed(const std::string& id) {
  if (id == "jump" && _initialize) _characterMovement->Jump();
}

void Character::TakeDamage(int damage) {
  if (!_initialize) return;
  // The sound first: a fatal hit may take the character out of the scene-placed level at once.
  if (_characterSounder) _characterSounder->PlayDeathToRespawn();
  if (stateMachine) stateMachine->SetDamage(damage);
}

void Character::Update() {
  if (!_initialize) return;
  // With control off the sounder is still told that nothing moves, so it isn't left with the last
  // moving state. The animator isn't updated and keeps its state.
  if (!_canControl) {
    if (_characterSounder) _characterSounder->PlayMovingSound(false, false);
    return;
  }
  const Engine::Vector2 move = _inputService ? _inputService->GetAxis("move") : Engine::Vector2{0, 0};
  // A stick at (0.05, 0.05) has a length of about 0.07 and counts as still for sound and
  // animation. FixedUpdate passes the same axis to movement without this limit.
  const bool moving = glm::length(move) >= kMovingDeflection;
  const bool grounded = _groundChecker->IsGrounded();
  if (_characterSounder) _characterSounder->PlayMovingSound(grounded, moving);
  if (_characterAnimator) _characterAnimator->UpdateAnimation(grounded, moving);
}

// Movement runs on every physics step even without control, then with a zero stick and no sprint,
// so the module's step doesn't stop with the input.
void Character::FixedUpdate() {
  if (!_initialize) return;
  if (_canControl && _inputService)
    _characterMovement->UpdateMovement(_inputService->GetAxis("move"), _inputService->GetButton("sprint"));
  else _characterMovement->UpdateMovement({0, 0}, false);
}

void Character::ForceRespawn(Engine::Vector3 position, Engine::Quaternion rotation) {
  // The body and the transform both get the pose, so neither is left at the old place until the
  // next physics step.
  if (rb) {
    rb->SetRotation(rotation);
    rb->SetPosition(position);
  }
  GetTransform()->SetPosition(position);
  GetTransform()->SetRotation(rotation);
}

// Gives control back, stops the body, places it and only then resets movement. It doesn't ask for
// _initialize, so each module is checked before use.
void Character::Respawn(Engine::Vector3 position, Engine::Quaternion rotation) {
  _canControl = true;
  // A death in a fall or a pit keeps the body's speed; the checkpoint starts it at rest.
  if (rb) rb->SetVelocity(Engine::Vectors::Zero);
  ForceRespawn(position, rotation);
  if (_characterMovement) _characterMovement->ResetMovement();
  if (_characterSounder) _characterSounder->PlayDeathToRespawn();
}

}  // namespace Game::Scripts::Level
