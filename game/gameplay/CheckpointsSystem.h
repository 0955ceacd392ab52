#pragma once
// CheckpointsSystem: the numbered checkpoints of a level built on the scene-placed flow, in
// ascending ID order (the first is the start), and the record of the highest one reached.
// Reaching a checkpoint raises the record (never lowers it), reports the checkpoint to
// analytics (once per scene and checkpoint), ends the replay recorder's running recording
// (saved when it led from another checkpoint) and starts one from there, and raises OnCheckpointsChanged for the progress bar, the ad-break
// timer and the ghost bots.
//
// Until a level's set-up hands it the player's record, it keeps a fresh one (-1, nothing
// reached), so a level plays as a new run rather than reading a record that is not there.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CheckpointData.h"

namespace Game::Scripts::CheckpointSystem {

class Checkpoint;

class CheckpointsSystem : public Engine::Behaviour {
 public:
  // Keeps the record, shared with its owner, and marks every checkpoint up to its ID reached
  // with its coin taken.
  void Initialize(std::shared_ptr<CheckpointData> checkpointData);
  const std::shared_ptr<CheckpointData>& Data() const { return _checkpointData; }

  // The checkpoints after the start.
  int TotalCheckpoints() const;
  // The record's ID: the highest checkpoint reached, -1 before the first.
  int CurrentCheckpointIndex() const { return _checkpointData->ID; }
  // The record's checkpoint's ID, or 0 when no checkpoint has that ID.
  int GetCurrentCheckpointIndex() const;
  // The record's checkpoint; when it names none, the first checkpoint, and the record becomes
  // its ID. Null only in a level without checkpoints.
  Checkpoint* GetCurrentCheckpointOrNull();
  // The game-over skip: the record moves on to the next checkpoint there is, and stays at the
  // last one (a record past every checkpoint would name none, and play would restart at the
  // first).
  void SetNextCheckpointAsVisited();
  void HandlePlayerEnterInCheckpoint(Checkpoint* checkpoint);

  const std::vector<Engine::Ref<Checkpoint>>& Checkpoints() const { return _checkpoints; }
  // Takes the checkpoints (the level's own list), sorted by ascending ID.
  void SetCheckpoints(std::vector<Checkpoint*> checkpoints);
  Engine::Event<>& OnCheckpointsChanged() { return _onCheckpointsChanged; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  std::vector<Engine::Ref<Checkpoint>> _checkpoints;
  std::shared_ptr<CheckpointData> _checkpointData = std::make_shared<CheckpointData>();
  Engine::Event<> _onCheckpointsChanged;
};

}  // namespace Game::Scripts::CheckpointSystem
