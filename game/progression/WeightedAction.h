#pragma once
// WeightedAction: a callback with its weight, for picking one of several actions at random in
// proportion to their weights. Both are fixed when it is made.
#include <cstdint>
#include <functional>
#include <utility>

namespace Game::Scripts::Infrastructure {

class WeightedAction {
 public:
  WeightedAction(std::function<void()> action, std::int32_t weight) : _action(std::move(action)), _weight(weight) {}

  const std::function<void()>& Action() const { return _action; }
  std::int32_t Weight() const { return _weight; }

 private:
  std::function<void()> _action;
  std::int32_t _weight;
};

}  // namespace Game::Scripts::Infrastructure
