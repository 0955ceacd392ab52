#pragma once
// GameStateMachine: the game's states by class. Initialize registers the six game states in
// their fixed order; from the first entry on exactly one state is active. The states live as
// long as the machine.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/shell/IGameStateMachine.h"

namespace Game::Scripts::Infrastructure::States {

class GameStateMachine final : public IGameStateMachine {
 public:
  void Initialize(Factories::IStateFactory& stateFactory) override;

  // A second registration of a class replaces the first.
  template <typename TState>
  void RegisterState(std::shared_ptr<TState> state) {
    _states[typeid(TState)] = std::move(state);
  }
  // Null when the class was never registered.
  template <typename TState>
  TState* GetState() const {
    auto it = _states.find(typeid(TState));
    return it == _states.end() ? nullptr : static_cast<TState*>(it->second.get());
  }
  IExitableState* ActiveState() const { return _activeState; }

 protected:
  IExitableState& ChangeState(const std::type_info& state) override;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<IExitableState>> _states;
  IExitableState* _activeState = nullptr;
};

}  // namespace Game::Scripts::Infrastructure::States
