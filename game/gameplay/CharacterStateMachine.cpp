/*
 * Runs the health as a machine of three states. SetDamage stamps the time of the hit, Update
 * measures the pause from that stamp, and Regenerate then gathers fractions of a point and passes
 * whole ones to AddHp. Death takes away control, gravity and the canvas, and Respawn gives them
 * back. Construct should come before Initialize, which asks the name service for the first name to
 * show.
 */
#include "game/gameplay/CharacterStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/IChooseNameService.h"

namespace Game::Scripts::Character {

const bool CharacterStateMachine::registered = [] {
  Engine::EnumNames<CharacterState>::Register(
      {{CharacterState::Idle, "Idle"}, {CharacterState::Regen, "Regen"}, {CharacterState::Dead, "Dead"}});
  Engine::InjectionRegistry::Register(&CharacterStateMachine::Construct);
  return Engine::TypeBuilder<CharacterStateMachine>("CharacterStateMachine")
      .Base<Engine::Behaviour>()
      .Field("hpCanvas", &CharacterStateMachine::hpCanvas)
      .Field("regenDelay", &CharacterStateMachine::regenDelay)
      .Done();
}();

void CharacterStateMachine::Construct(std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService) {
  _chooseNameService = std::move(chooseNameService);
  // OnDestroy builds the same pair of object and method to take this subscription off again, so
  // the two must stay alike.
  if (_chooseNameService) _chooseNameService->AddOnNameChoose({this, &CharacterStateMachine::UpdateName});
}

void CharacterStateMachine::OnDestroy() {
  // The name service outlives every level: a rename after this level must not reach here.
  if (_chooseNameService) _chooseNameService->RemoveOnNameChoose({this, &CharacterStateMachine::UpdateName});
  _character.Reset();
}

void CharacterStateMachine::Initialize(Level::Character* character) {
  _character = character;
  _currentHp = kMaxHp;
  if (hpCanvas) {
    hpCanvas->Initialize(GetTransform());
    hpCanvas->SetHp(kMaxHp, kMaxHp);
    hpCanvas->SetName(_chooseNameService ? _chooseNameService->GetName() : std::string());
  }
  _state = CharacterState::Idle;
  // Puts the last hit far enough back that no pause is pending: at game time 0 with a delay of 5
  // s, 0 + 999 is already past it.
  _lastDamageTime = kNeverDamaged;
  _regenAccumulator = 0;
}

void CharacterStateMachine::SetDamage(int damage) {
  if (IsDead()) return;
  _currentHp = std::max(_currentHp - damage, 0);
  ShowHp();
  if (hpCanvas) hpCanvas->FlashDamage();
  _lastDamageTime = Engine::Time::GameTime();
  // Set before the check for death: the other way round, Idle would overwrite the Dead that Death
  // sets.
  _state = CharacterState::Idle;
  if (_currentHp <= 0) Death();
}

void CharacterStateMachine::AddHp(int amount) {
  if (IsDead()) return;
  _currentHp = std::min(_currentHp + amount, kMaxHp);
  ShowHp();
}

// Makes no check of its own for a character already dead; SetDamage does that. The event comes
// last, so a listener that respawns the character at once does not have its work undone by the
// steps above.
void CharacterStateMachine::Death() {
  _state = CharacterState::Dead;
  if (Level::Character* character = _character.Get()) {
    if (auto* gravity = character->CharacterGravity()) gravity->SetEnabled(false);
    character->EnableControl(false);  // it still falls and stands: the movement runs on without input
  }
  if (hpCanvas) hpCanvas->GetGameObject()->SetActive(false);
  _onDeath.Invoke();
}

void CharacterStateMachine::Respawn(Engine::Vector3 position, Engine::Quaternion rotation) {
  Level::Character* character = _character.Get();
  if (!character) return;
  _state = CharacterState::Idle;
  _currentHp = kMaxHp;
  ShowHp();
  if (hpCanvas) hpCanvas->GetGameObject()->SetActive(true);
  // The character is moved first, so gravity and control return only at the new pose.
  character->Respawn(position, rotation);
  if (auto* gravity = character->CharacterGravity()) gravity->SetEnabled(true);
  character->EnableControl(true);
  _onRespawn.Invoke();
}

void CharacterStateMachine::UpdateName(const std::string& name) {
  Engine::Log::Info("UpdateName");
  if (hpCanvas) hpCanvas->SetName(name);
}

void CharacterStateMachine::Update() {
  if (!_character) return;
  switch (_state) {
    case CharacterState::Idle:
      if (Engine::Time::GameTime() - _lastDamageTime >= regenDelay) _state = CharacterState::Regen;
      break;
    case CharacterState::Regen: Regenerate(); break;
    case CharacterState::Dead: break;
  }
}

void CharacterStateMachine::Regenerate() {
  // At full health the state swaps between Regen and Idle from frame to frame, since the last hit
  // stays older than the delay.
  if (_currentHp >= kMaxHp) {
    _state = CharacterState::Idle;
    return;
  }
  // At 60 frames a second each frame adds 0.8 / 60, about 0.013, so a point takes some 75 frames.
  _regenAccumulator += Engine::Time::DeltaTime() * kRegenPerSecond;
  if (_regenAccumulator >= 1) {
    const int whole = static_cast<int>(std::floor(_regenAccumulator));
    // Keeps the fraction for the next point: a 3 s frame gathers 2.4, gives 2 and leaves 0.4.
    _regenAccumulator -= static_cast<float>(whole);
    AddHp(whole);
  }
}

void CharacterStateMachine::ShowHp() {
  if (hpCanvas) hpCanvas->SetHp(_currentHp, kMaxHp);
}

}  // namespace Game::Scripts::Character
