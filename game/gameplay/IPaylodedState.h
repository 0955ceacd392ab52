#pragma once
// IPaylodedState<TPayload>: a state of the generic state machine entered with a value.
#include "game/shell/IExitableState.h"

namespace Game::Scripts::Gameplay::Common::StateMachine {

template <typename TPayload>
class IPaylodedState : public virtual Infrastructure::States::IExitableState {
 public:
  virtual void Enter(TPayload payload) = 0;
};

}  // namespace Game::Scripts::Gameplay::Common::StateMachine
