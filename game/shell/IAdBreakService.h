#pragma once
// IAdBreakService: the level's ad breaks, at most one per interval: a coffee-break countdown,
// then an interstitial behind a simulated framework transition.
#include "engine/task/Task.h"

namespace Game::Scripts::Infrastructure {

class IAdBreakService {
 public:
  virtual ~IAdBreakService() = default;
  virtual Engine::Task<> WaitForAdAndShow() = 0;
};

}  // namespace Game::Scripts::Infrastructure
