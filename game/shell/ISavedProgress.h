#pragma once
// ISavedProgress: a progress reader that also writes its state into the record before every
// save of it.
#include <memory>

#include "game/shell/ISaveProgressReader.h"

namespace Game::Scripts::Infrastructure {

class ISavedProgress : public ISaveProgressReader {
 public:
  virtual void UpdateProgress(const std::shared_ptr<PlayerProgress>& progress) = 0;
};

}  // namespace Game::Scripts::Infrastructure
