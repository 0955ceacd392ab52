#pragma once
// CheckpointService: the number of the save point last used, kept in the live progress record,
// and the respawn position that goes with it. A change is written to the stored progress only
// when asked (or by the next save of someone else): the record in memory holds it until then.
//
// Without a progress record (before the start-up loaded one) the number reads -1 and a change
// moves only the respawn position, with a logged warning.
#include <memory>

#include "engine/core/Event.h"
#include "game/gameplay/ICharacterService.h"
#include "game/gameplay/ICheckpointService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ISaveLoadService.h"

namespace Game::Scripts::Infrastructure {

class CheckpointService final : public ICheckpointService {
 public:
  static constexpr int kNoCheckpoint = -1;

  CheckpointService(std::shared_ptr<IPlayerProgressService> playerProgressService,
                    std::shared_ptr<ISaveLoadService> saveLoadService,
                    std::shared_ptr<ICharacterService> characterService);

  void AddOnChangeCheckpoint(ChangeHandler handler) override { _onChangeCheckpoint.Add(std::move(handler)); }
  void RemoveOnChangeCheckpoint(const ChangeHandler& handler) override { _onChangeCheckpoint.Remove(handler); }
  int GetCurrentCheckpoint() override { return CheckpointNumber(); }
  // In this order: the number in the record, the respawn position, the save when asked, the event.
  void ChangeCheckpoint(int newCheckpointNumber, Engine::Vector3 newPos, bool isSavable) override;
  bool IsCheckpointExist() { return CheckpointNumber() != kNoCheckpoint; }

 private:
  int CheckpointNumber() const;
  // The record's checkpoint part, made when a record lacks it; null without a record.
  Infrastructure::CheckpointData* Data() const;

  std::shared_ptr<IPlayerProgressService> _playerProgressService;
  std::shared_ptr<ISaveLoadService> _saveLoadService;
  std::shared_ptr<ICharacterService> _characterService;
  Engine::Event<> _onChangeCheckpoint;
};

}  // namespace Game::Scripts::Infrastructure
