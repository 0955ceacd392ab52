#pragma once
// IPlayerProgressService: holds the one live record of the player's progress. It is empty
// until the start-up loads or creates it; the owning services change its parts in place.
#include <memory>

#include "game/shell/IService.h"
#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {

class IPlayerProgressService : public IService {
 public:
  virtual std::shared_ptr<PlayerProgress> Progress() const = 0;
  virtual void SetProgress(std::shared_ptr<PlayerProgress> progress) = 0;
};

}  // namespace Game::Scripts::Infrastructure
