#pragma once
// IPayLoadedState<TPayLoad>: a state entered with a value (the level-loading state takes the
// scene's name).
#include "game/shell/IExitableState.h"

namespace Game::Scripts::Infrastructure::States {

template <typename TPayLoad>
class IPayLoadedState : public IExitableState {
 public:
  using PayLoad = TPayLoad;
  virtual void Enter(TPayLoad payload) = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
