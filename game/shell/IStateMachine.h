#pragma once
// IStateMachine: enters states by class. Entering exits the active state first, makes the new
// one active, then runs its entry; a state that enters another one from its own entry is thus
// exited before its entry returns. The entry task of an IState is not awaited: its error, if
// any, is logged as an unobserved task error. Entering a class that was never registered
// throws Engine::Exception naming it. Main thread only.
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "game/shell/IPayLoadedState.h"
#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure::States {

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  template <typename TState>
  void Enter() {
    static_assert(std::is_base_of_v<IState, TState>, "Enter<TState>() is for states without a payload");
    IState& state = static_cast<TState&>(ChangeState(typeid(TState)));
    state.Enter().Forget();
  }
  template <typename TState, typename TPayLoad>
  void Enter(TPayLoad payLoad) {
    static_assert(std::is_base_of_v<IPayLoadedState<TPayLoad>, TState>, "the state takes another payload");
    IPayLoadedState<TPayLoad>& state = static_cast<TState&>(ChangeState(typeid(TState)));
    state.Enter(std::move(payLoad));
  }

 protected:
  // Exits the active state, makes the state registered under `state` active and returns it.
  virtual IExitableState& ChangeState(const std::type_info& state) = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
