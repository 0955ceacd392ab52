#pragma once
// IPlayTimeService: the whole seconds the player has played, over every run.
#include <cstdint>

#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

class IPlayTimeService : public IService {
 public:
  virtual std::int32_t GetPlayTime() const = 0;
};

}  // namespace Game::Scripts::Infrastructure
