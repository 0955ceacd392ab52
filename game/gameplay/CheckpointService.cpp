/*
 * Keeps the checkpoint number in the player's progress and carries a change through in order:
 * record, respawn position, optional save, listeners. A null service just has its step skipped.
 */
#include "game/gameplay/CheckpointService.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::Scripts::Infrastructure {

CheckpointService::CheckpointService(std::shared_ptr<IPlayerProgressService> playerProgressService,
                                     std::shared_ptr<ISaveLoadService> saveLoadService,
                                     std::shared_ptr<ICharacterService> characterService)
    : _playerProgressService(std::move(playerProgressService)), _saveLoadService(std::move(saveLoadService)),
      _characterService(std::move(characterService)) {}

// Creates the checkpoint record when the progress has none, so even reading the number can add
// one. The progress owns the result; null means there is no progress yet.
Infrastructure::CheckpointData* CheckpointService::Data() const {
  const std::shared_ptr<PlayerProgress> progress = _playerProgressService ? _playerProgressService->Progress()
                                                                          : nullptr;
  if (!progress) return nullptr;
  if (!progress->CheckpointData) progress->CheckpointData = std::make_shared<Infrastructure::CheckpointData>();
  return progress->CheckpointData.get();
}

int CheckpointService::CheckpointNumber() const {
  const Infrastructure::CheckpointData* data = Data();
  return data ? data->CheckpointNumber : kNoCheckpoint;
}

void CheckpointService::ChangeCheckpoint(int newCheckpointNumber, Engine::Vector3 newPos, bool isSavable) {
  if (Infrastructure::CheckpointData* data = Data()) data->CheckpointNumber = newCheckpointNumber;
  else
    Engine::Log::Warning("CheckpointService: there is no progress record yet, so checkpoint " +
                         std::to_string(newCheckpointNumber) + " only moves the respawn position");
  if (_characterService) _characterService->SetLastSpawnPos(newPos);
  // Saving comes after the record is updated, so that the new number is in place when progress is
  // saved.
  if (isSavable && _saveLoadService) _saveLoadService->SaveProgress();
  // Listeners are called even if the number is unchanged or could not be recorded.
  _onChangeCheckpoint.Invoke();
}

}  // namespace Game::Scripts::Infrastructure
