#pragma once
// ISaveProgressReader: something that takes its state from the player's record when a level
// loads (factories list their readers in the factory container).
#include <memory>

#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {

class ISaveProgressReader {
 public:
  virtual ~ISaveProgressReader() = default;
  virtual void LoadProgress(const std::shared_ptr<PlayerProgress>& progress) = 0;
};

}  // namespace Game::Scripts::Infrastructure
