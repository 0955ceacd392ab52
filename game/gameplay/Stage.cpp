/*
 * Turns a trigger volume's enter event into an event carrying the stage's index, and spawns the
 * stage's brainrots on request. Init subscribes and Dispose, which the destructor also runs,
 * unsubscribes, so the observer keeps no handler to a dead stage.
 */
#include "game/gameplay/Stage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/LocalCharacter.h"

namespace Game::Scripts::Gameplay {

Stage::Stage(int index, const StageData& data)
    : _index(index), _playerChecker(data.PlayerChecker), _brainRots(data.BrainRots) {}

void Stage::Init() {
  if (!_playerChecker) return;
  // Subscribed before the observer's Init, so an enter raised while the volume is being switched
  // on is heard.
  _playerChecker->OnEnter().Add({this, &Stage::HandleEnter});
  _playerChecker->Init();
}

void Stage::Dispose() {
  if (_playerChecker) _playerChecker->OnEnter().Remove({this, &Stage::HandleEnter});
}

void Stage::HandleEnter(Engine::Collider* other) {
  if (other && Level::LocalCharacter::Of(other->GetGameObject())) _onReceivePlayer.Invoke(_index);
}

void Stage::Restore() {
  for (const auto& spawner : _brainRots)
    if (spawner) spawner->Spawn();
}

}  // namespace Game::Scripts::Gameplay
