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
      .Done();
}();

void Character::Construct(std::shared_ptr<Infrastructure::IStaticDataService> staticDataService,
                          std::shared_ptr<Infrastructure::IInputService> inputService) {
  _staticDataService = std::move(staticDataService);
  _inputService = std::move(inputService);
}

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
  _groundChecker->Initialize(stats.GroundCheckerStat);
  _characterMovement->Initialize(characterGravity.Get(), _groundChecker.Get(), rb.Get(), stats.MovementStat);
  _initialize = true;
}

void Character::Start() {
  if (!_inputService) return;  // a copy made without the container belongs to someone else
  _inputService->AddOnButtonPressed({this, &Character::HandleButtonPressed});
  _wired = true;
}

void Character::OnDestroy() {
  if (_wired && _inputService) _inputService->RemoveOnButtonPressed({this, &Character::HandleButtonPressed});
}

void Character::HandleButtonPressed(const std::string& id) {
  if (id == "jump" && _initialize) _characterMovement->Jump();
}

void Character::TakeDamage(int damage) {
  if (_initialize) _onDamaged.Invoke(damage);
}

void Character::FixedUpdate() {
  if (!_initialize) return;
  if (_canControl && _inputService)
    _characterMovement->UpdateMovement(_inputService->GetAxis("move"), _inputService->GetButton("sprint"));
  else _characterMovement->UpdateMovement({0, 0}, false);
}

void Character::ForceRespawn(Engine::Vector3 position, Engine::Quaternion rotation) {
  if (rb) {
    rb->SetRotation(rotation);
    rb->SetPosition(position);
  }
  GetTransform()->SetPosition(position);
  GetTransform()->SetRotation(rotation);
}

void Character::Respawn(Engine::Vector3 position, Engine::Quaternion rotation) {
  _canControl = true;
  ForceRespawn(position, rotation);
  if (_characterMovement) _characterMovement->ResetMovement();
}

}  // namespace Game::Scripts::Level
