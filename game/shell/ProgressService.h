#pragma once
// ProgressService: the container's holder of the live progress record.
#include <memory>

#include "game/shell/IPlayerProgressService.h"

namespace Game::Scripts::Infrastructure {

class ProgressService final : public IPlayerProgressService {
 public:
  std::shared_ptr<PlayerProgress> Progress() const override { return _progress; }
  void SetProgress(std::shared_ptr<PlayerProgress> progress) override { _progress = std::move(progress); }

 private:
  std::shared_ptr<PlayerProgress> _progress;
};

}  // namespace Game::Scripts::Infrastructure
