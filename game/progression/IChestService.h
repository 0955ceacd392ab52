#pragma once
// IChestService: the level's chests on their wall-clock cooldowns: readiness events, the time
// left, and opening one for a weighted drop.
#include <string>

#include "engine/core/Delegate.h"
#include "framework/game/TimeSpan.h"

namespace Game::Scripts::Infrastructure::Configs {
class ChestConfig;
struct ChestDrop;
}  // namespace Game::Scripts::Infrastructure::Configs

namespace Game::Scripts::Infrastructure {

class IChestService {
 public:
  using ChestReadyHandler = Engine::Delegate<void(const std::string& timerName)>;

  virtual ~IChestService() = default;
  virtual void AddOnChestReady(ChestReadyHandler handler) = 0;
  virtual void RemoveOnChestReady(const ChestReadyHandler& handler) = 0;
  virtual void InitChest(Configs::ChestConfig* config) = 0;
  virtual RootComposition::TimeSpan GetRemainingTime(const std::string& chestId,
                                                     RootComposition::TimeSpan cooldownTime) = 0;
  virtual const Configs::ChestDrop* OpenChest(Configs::ChestConfig* config) = 0;
};

}  // namespace Game::Scripts::Infrastructure
