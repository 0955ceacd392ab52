#pragma once
// Stage: one band of the tower's floors: the volume that notices the player and the brainrot
// spawners placed on it. It tells when the local player's own character enters its volume
// (other players' copies and other objects are ignored), and Restore spawns its brainrots
// again.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/TriggerObserver.h"
#include "game/progression/BrainrotSpawner.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts::Gameplay {

// A stage as the level sets it: its volume and its spawners.
struct StageData {
  using IsDataStruct = void;
  Engine::Ref<TriggerObserver> PlayerChecker;
  std::vector<Engine::Ref<Brainrot::BrainrotSpawner>> BrainRots;
};

class Stage {
 public:
  Stage(int index, const StageData& data);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() { Dispose(); }

  void Init();
  void Restore();
  void Dispose();

  int Index() const { return _index; }
  // (the stage's index)
  Engine::Event<int>& OnReceivePlayer() { return _onReceivePlayer; }

 private:
  void HandleEnter(Engine::Collider* other);

  const int _index;
  const Engine::Ref<TriggerObserver> _playerChecker;
  const std::vector<Engine::Ref<Brainrot::BrainrotSpawner>> _brainRots;
  Engine::Event<int> _onReceivePlayer;
};

}  // namespace Game::Scripts::Gameplay
