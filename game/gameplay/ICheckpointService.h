#pragma once
// ICheckpointService: the number of the save point last used (kept in the progress record)
// and the respawn position that goes with it.
#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class ICheckpointService {
 public:
  using ChangeHandler = Engine::Delegate<void()>;

  virtual ~ICheckpointService() = default;
  virtual void AddOnChangeCheckpoint(ChangeHandler handler) = 0;
  virtual void RemoveOnChangeCheckpoint(const ChangeHandler& handler) = 0;
  virtual int GetCurrentCheckpoint() = 0;
  virtual void ChangeCheckpoint(int newCheckpointNumber, Engine::Vector3 newPos, bool isSavable) = 0;
};

}  // namespace Game::Scripts::Infrastructure
