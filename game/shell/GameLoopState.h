#pragma once
// GameLoopState: the state while a level plays; entering it only asks the curtain to hide.
#include <memory>

#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure {
class IFadeService;
}

namespace Game::Scripts::Infrastructure::States {

class GameLoopState final : public IState {
 public:
  explicit GameLoopState(std::shared_ptr<IFadeService> fadeService) : _fadeService(std::move(fadeService)) {}
  Engine::Task<> Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<IFadeService> _fadeService;
};

}  // namespace Game::Scripts::Infrastructure::States
