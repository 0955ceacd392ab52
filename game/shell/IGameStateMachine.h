#pragma once
// IGameStateMachine: the game's state machine; Initialize registers the six game states that
// the factory makes.
#include "game/shell/IStateMachine.h"

namespace Game::Scripts::Infrastructure::Factories {
class IStateFactory;
}

namespace Game::Scripts::Infrastructure::States {

class IGameStateMachine : public IStateMachine {
 public:
  virtual void Initialize(Factories::IStateFactory& stateFactory) = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
