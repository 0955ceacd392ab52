/*
 * Registration, waiting and respawning meet in two references, to the character and to its state
 * machine. Register swaps both and moves the death subscription along with them. A death starts
 * DeathToRespawn as a detached task, which ends in Respawn if the same state machine is still
 * registered. Callers of WaitForCharacter are not signalled: they look at the character reference
 * once a frame.
 */
#include "game/gameplay/CharacterService.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Tasks.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterStateMachine.h"
#include "game/shell/DiePanel.h"
#include "game/shell/MakeWindowOrLog.h"

namespace Game::Scripts::Infrastructure {

CharacterService::CharacterService(std::shared_ptr<Factories::IUiFactory> uiFactory)
    : _uiFactory(std::move(uiFactory)) {}

CharacterService::~CharacterService() { Unsubscribe(); }

void CharacterService::Unsubscribe() {
  if (_stateMachine) _stateMachine->OnDeath().Remove({this, &CharacterService::OnCharacterDeath});
}

Engine::Task<Level::Character*> CharacterService::WaitForCharacter(Engine::CancellationToken token) {
  // A token cancelled beforehand throws here even if a character is already registered.
  token.ThrowIfCancellationRequested();
  while (!_character) {
    auto frame = Engine::Tasks::NextFrame(token);
    co_await frame;
  }
  co_return _character.Get();
}

void CharacterService::Register(Level::Character* character, Engine::Vector3 spawnPos, Engine::Quaternion spawnRot) {
  // Has to come before _stateMachine is replaced, or the old one would keep its handler; it also
  // keeps a character registered twice from having two.
  Unsubscribe();
  _character = character;
  _stateMachine = character ? character->GetComponent<CharacterStateMachine>() : nullptr;
  _lastSpawnPos = spawnPos;
  _lastSpawnRot = spawnRot;
  if (_stateMachine) _stateMachine->OnDeath().Add({this, &CharacterService::OnCharacterDeath});
  else if (character)
    Engine::Log::Warning("CharacterService: the character '" + character->GetGameObject()->Name() +
                         "' has no CharacterStateMachine, so it never dies or respawns here");
}

void CharacterService::RespawnOnPoint(Engine::Vector3 newPoint) {
  if (_stateMachine) _stateMachine->Respawn(newPoint, _lastSpawnRot);
}

void CharacterService::Respawn() {
  if (_stateMachine) _stateMachine->Respawn(_lastSpawnPos, _lastSpawnRot);
  if (_panel) _panel->Hide();
}

void CharacterService::OnCharacterDeath() { DeathToRespawn(_stateMachine).Forget(); }

Engine::Task<> CharacterService::DeathToRespawn(Engine::Ref<CharacterStateMachine> died) {
  // The die time counts from the death, so the frames that make the window are part of it.
  const double due = Engine::Time::GameTime() + kDieMilliseconds / 1000.0;
  if (!_panel && _uiFactory) {
    auto making = UI::MakeWindowOrLog<UI::DiePanel>([this] { return _uiFactory->CreateDiePanel(nullptr); },
                                                    "CharacterService: the die window could not be made; the "
                                                    "character respawns without it");
    _panel = co_await making;
  }
  if (_panel) _panel->Show();
  // If making the window took 0.4 s, 2.6 s are left to wait; if it took longer than the die time,
  // max gives 0 and not a negative delay.
  auto dying = Engine::Tasks::DelaySeconds(static_cast<float>(std::max(0.0, due - Engine::Time::GameTime())));
  co_await dying;
  // The task holds its own reference to the one that died, so a Register during the wait shows up
  // as a difference. The null test comes first because two null references would compare equal.
  if (died && died == _stateMachine) Respawn();
}

}  // namespace Game::Scripts::Infrastructure
