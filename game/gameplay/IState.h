#pragma once
// IState<T>: one state of a StateMachine<T>, found by its identifier.
namespace Game::Scripts::Tools {

template <typename T>
class IState {
 public:
  virtual ~IState() = default;
  virtual T Identifier() const = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

}  // namespace Game::Scripts::Tools
