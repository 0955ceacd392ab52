#pragma once
// DefaultStateMachine: states looked up by their type. Switching leaves the current state
// (unless it is the one asked for) and enters the new one; changing to the current state
// neither leaves nor enters it, so a state that re-enters itself does so on purpose.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "game/gameplay/IPaylodedState.h"
#include "game/gameplay/IStateDefault.h"

namespace Game::Scripts::Gameplay::Common::StateMachine {

class DefaultStateMachine {
 public:
  using IExitableState = Infrastructure::States::IExitableState;

  virtual ~DefaultStateMachine() = default;

  template <typename TState>
  void AddState(std::shared_ptr<TState> state) {
    _states[std::type_index(typeid(TState))] = std::move(state);
  }

  template <typename TState>
  void SwitchToState() {
    ChangeState<TState>()->Enter();
  }

  template <typename TState, typename TPayload>
  void SwitchToState(TPayload payload) {
    ChangeState<TState>()->Enter(std::move(payload));
  }

  template <typename TState>
  TState* ChangeState() {
    TState* next = GetState<TState>();
    if (_current && _current != next) _current->Exit();
    _current = next;
    return next;
  }

  // The current state stays current: the next switch leaves it again.
  void ExitCurrentState() {
    if (_current) _current->Exit();
  }

  // Throws for a type the machine was not given: a programming error, not bad input.
  template <typename TState>
  TState* GetState() const {
    auto found = _states.find(std::type_index(typeid(TState)));
    if (found == _states.end())
      throw std::logic_error(std::string("DefaultStateMachine: no state ") + typeid(TState).name());
    return static_cast<TState*>(dynamic_cast<TState*>(found->second.get()));
  }

  IExitableState* CurrentState() const { return _current; }
  template <typename TState>
  bool IsIn() const {
    return _current && dynamic_cast<TState*>(_current) != nullptr;
  }

 private:
  std::map<std::type_index, std::shared_ptr<IExitableState>> _states;
  IExitableState* _current = nullptr;
};

}  // namespace Game::Scripts::Gameplay::Common::StateMachine
