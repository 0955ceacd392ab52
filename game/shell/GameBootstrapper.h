#pragma once
// GameBootstrapper: an entry to the game that a scene can carry instead of the composition
// root's: injected with the state machine, its initialise step keeps the screen awake, enters
// the bootstrap state and keeps its object across scene loads. The composition root does not
// use it; a scene that carried it would start the state machine a second time.
#include <memory>

#include "engine/core/Component.h"
#include "engine/di/ServiceSteps.h"

namespace Game::Scripts::Infrastructure::States {
class IGameStateMachine;
}

namespace Game::Scripts::Infrastructure {

class GameBootstrapper final : public Engine::Behaviour, public Engine::IInitializable {
 public:
  void Construct(std::shared_ptr<States::IGameStateMachine> stateMachine);
  void Initialize() override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::shared_ptr<States::IGameStateMachine> _stateMachine;
};

}  // namespace Game::Scripts::Infrastructure
