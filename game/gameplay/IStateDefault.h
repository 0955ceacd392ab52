#pragma once
// IStateDefault: a state of the generic state machine entered without a payload.
#include "game/shell/IExitableState.h"

namespace Game::Scripts::Gameplay::Common::StateMachine {

class IStateDefault : public virtual Infrastructure::States::IExitableState {
 public:
  virtual void Enter() = 0;
};

}  // namespace Game::Scripts::Gameplay::Common::StateMachine
