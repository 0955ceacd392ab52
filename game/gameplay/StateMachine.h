#pragma once
// StateMachine<T>: the smallest state machine keyed by an identifier. Enter leaves the current
// state and enters the first state of the list with that identifier, even when it is the
// current one; the caller decides whether re-entering matters.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/gameplay/IState.h"

namespace Game::Scripts::Tools {

template <typename T>
class StateMachine {
 public:
  explicit StateMachine(std::vector<std::shared_ptr<IState<T>>> states) : _states(std::move(states)) {}

  // An identifier no state has leaves the machine without a current state and throws.
  void Enter(T identifier) {
    if (_currentState) _currentState->Exit();
    _currentState = nullptr;
    for (const auto& state : _states)
      if (state && state->Identifier() == identifier) {
        _currentState = state;
        break;
      }
    if (!_currentState)
      throw Engine::Exception("StateMachine: no state with identifier " +
                              std::to_string(static_cast<long long>(identifier)));
    _currentState->Enter();
  }

  bool HasCurrentState() const { return _currentState != nullptr; }
  // Meaningful only while HasCurrentState().
  T CurrentState() const { return _currentState ? _currentState->Identifier() : T{}; }

 private:
  const std::vector<std::shared_ptr<IState<T>>> _states;
  std::shared_ptr<IState<T>> _currentState;
};

}  // namespace Game::Scripts::Tools
