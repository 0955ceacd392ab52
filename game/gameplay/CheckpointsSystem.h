#pragma once
// CheckpointsSystem: the checkpoints of a level built on the scene-placed flow, as far as the
// level's objects need them: the index of the checkpoint the character last reached (0 before
// the first one).
#include "engine/core/Component.h"

namespace Game::Scripts::Level {

class CheckpointsSystem : public Engine::Behaviour {
 public:
  int CurrentCheckpointIndex() const { return _currentCheckpointIndex; }
  void SetCurrentCheckpointIndex(int index) { _currentCheckpointIndex = index; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  int _currentCheckpointIndex = 0;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
