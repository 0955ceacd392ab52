#pragma once
// LavaObject: a lava plane that rises after the character, at `speed` units a second and never
// more than `maxDistance` below it: when it lags further it jumps up to that distance at once.
// It waits for the first checkpoint of the level's checkpoint system (a level without one holds
// it with `_isMove` and starts it from a trigger zone instead), holds still while the character
// is dead and during ad breaks and pauses, jumps under the character when its checkpoint
// changes, and stops for good at the finish. It hurts nothing by itself: a KillBlock on the same
// object does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CheckpointsSystem.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Level {

class LavaObject : public Engine::Behaviour {
 public:
  static constexpr float kDefaultSpeed = 2;        // units per second
  static constexpr float kDefaultMaxDistance = 5;  // units below the target

  void DeactivateMove() { _isMove = false; }
  void ActivateMove() { _isMove = true; }
  void SetToCharacterPosition();
  void CharacterFinish();

  void SetUp(CheckpointSystem::CheckpointsSystem* checkpoints, Engine::Transform* follow) {
    checkpointsSystem = checkpoints;
    target = follow;
  }
  bool IsMoving() const { return _isMove; }

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetY(float y);

  Engine::Ref<CheckpointSystem::CheckpointsSystem> checkpointsSystem;
  Engine::Ref<Engine::Transform> target;
  float speed = kDefaultSpeed;
  float maxDistance = kDefaultMaxDistance;
  bool _isMove = true;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
