#pragma once
// IFadeService: the game's loading curtain over its own scene switches. Show puts an opaque
// curtain up at once (made on the first Show and kept across scenes); the curtain lifts only
// after both a Hide since that Show and its minimum time in game time, so a quick load never
// flashes and a paused game (time scale 0) keeps it up. Extra Hides change nothing visible.
#include "engine/task/Task.h"

namespace Game::Scripts::Infrastructure {

class IFadeService {
 public:
  virtual ~IFadeService() = default;
  // Ends when the curtain is up (after its first creation, on later calls at once).
  virtual Engine::Task<> Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Game::Scripts::Infrastructure
