#include "game/gameplay/CheckpointsSystem.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Checkpoint.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"

namespace Game::Scripts::CheckpointSystem {

const bool CheckpointsSystem::registered = Engine::TypeBuilder<CheckpointsSystem>("CheckpointsSystem")
                                               .Base<Engine::Behaviour>()
                                               .Field("_checkpoints", &CheckpointsSystem::_checkpoints)
                                               .Done();

namespace {

void SortById(std::vector<Engine::Ref<Checkpoint>>& checkpoints) {
  std::erase_if(checkpoints, [](const Engine::Ref<Checkpoint>& c) { return !c; });
  std::stable_sort(checkpoints.begin(), checkpoints.end(),
                   [](const Engine::Ref<Checkpoint>& a, const Engine::Ref<Checkpoint>& b) {
                     return a->ID() < b->ID();
                   });
}

}  // namespace

// The scene stores the list in order; a hand-edited file may not, and every look-up below
// relies on ascending IDs.
void CheckpointsSystem::Awake() { SortById(_checkpoints); }

void CheckpointsSystem::SetCheckpoints(std::vector<Checkpoint*> checkpoints) {
  _checkpoints.assign(checkpoints.begin(), checkpoints.end());
  SortById(_checkpoints);
}

void CheckpointsSystem::Initialize(std::shared_ptr<CheckpointData> checkpointData) {
  _checkpointData = checkpointData ? std::move(checkpointData) : std::make_shared<CheckpointData>();
  for (const Engine::Ref<Checkpoint>& checkpoint : _checkpoints) {
    if (!checkpoint) continue;
    if (checkpoint->ID() > _checkpointData->ID) break;
    checkpoint->ForceActivate();
  }
}

int CheckpointsSystem::TotalCheckpoints() const { return static_cast<int>(_checkpoints.size()) - 1; }

int CheckpointsSystem::GetCurrentCheckpointIndex() const {
  for (const Engine::Ref<Checkpoint>& checkpoint : _checkpoints)
    if (checkpoint && checkpoint->ID() == _checkpointData->ID) return checkpoint->ID();
  return 0;
}

Checkpoint* CheckpointsSystem::GetCurrentCheckpointOrNull() {
  for (const Engine::Ref<Checkpoint>& checkpoint : _checkpoints)
    if (checkpoint && checkpoint->ID() == _checkpointData->ID) return checkpoint.Get();
  for (const Engine::Ref<Checkpoint>& checkpoint : _checkpoints) {
    if (!checkpoint) continue;
    _checkpointData->ID = checkpoint->ID();
    return checkpoint.Get();
  }
  return nullptr;
}

void CheckpointsSystem::SetNextCheckpointAsVisited() {
  for (const Engine::Ref<Checkpoint>& checkpoint : _checkpoints)
    if (checkpoint && checkpoint->ID() > _checkpointData->ID) {
      _checkpointData->ID = checkpoint->ID();
      _onCheckpointsChanged.Invoke();
      return;
    }
}

void CheckpointsSystem::HandlePlayerEnterInCheckpoint(Checkpoint* checkpoint) {
  if (!checkpoint) return;
  const int id = checkpoint->ID();
  if (_checkpointData->ID < id) _checkpointData->ID = id;
  CustomAnalytics::CustomAnalyticsService::SendActivateCheckPointMap(id);
  // Each stretch from one checkpoint to another is one replay, saved whichever way the player
  // went: a run back down is as good a path for a bot as the way up. Coming back into the
  // checkpoint the recording started from (another collider of the character, a step off and
  // back) leads nowhere, so that recording only starts again.
  if (auto* recorder = BotSystem::BotInstructionsRecorder::Instance()) {
    recorder->StopRecord(recorder->RecordCheckpointIndex() != id);
    recorder->StartRecord(id);
  }
  _onCheckpointsChanged.Invoke();
}

}  // namespace Game::Scripts::CheckpointSystem
