#pragma once
// ActionState<T>: a state made of two optional actions, run on entry and on exit.
#include <functional>
#include <utility>

#include "game/gameplay/IState.h"

namespace Game::Scripts::Tools {

template <typename T>
class ActionState final : public IState<T> {
 public:
  explicit ActionState(T identifier, std::function<void()> onEnter = {}, std::function<void()> onExit = {})
      : _identifier(identifier), _onEnter(std::move(onEnter)), _onExit(std::move(onExit)) {}

  T Identifier() const override { return _identifier; }
  void Enter() override {
    if (_onEnter) _onEnter();
  }
  void Exit() override {
    if (_onExit) _onExit();
  }

 private:
  const T _identifier;
  const std::function<void()> _onEnter;
  const std::function<void()> _onExit;
};

}  // namespace Game::Scripts::Tools
