#pragma once
// ILevelService: the level of each collected brainrot, raised in the collection wiki and kept
// in the progress record.
#include <string>

#include "engine/core/Delegate.h"

namespace Game::Scripts::Infrastructure {

class ILevelService {
 public:
  using LevelHandler = Engine::Delegate<void()>;

  virtual ~ILevelService() = default;
  virtual void AddOnXpAdded(LevelHandler handler) = 0;
  virtual void RemoveOnXpAdded(const LevelHandler& handler) = 0;
  virtual void AddOnLevelUp(LevelHandler handler) = 0;
  virtual void RemoveOnLevelUp(const LevelHandler& handler) = 0;
  // 0 when the item has no stored level.
  virtual int GetCurrentLevel(const std::string& id) = 0;
  virtual bool UpLevel(const std::string& itemId) = 0;
  virtual void OpenBrainrot(const std::string& itemId) = 0;
  virtual void AddOnLevelReset(LevelHandler handler) = 0;
  virtual void RemoveOnLevelReset(const LevelHandler& handler) = 0;
};

}  // namespace Game::Scripts::Infrastructure
