#pragma once
// TriggerDelegate: what a trigger calls for an object that carries a listened-for component,
// and TriggerActions, several of them combined. Unlike an engine event, the same action may be
// added twice and is then called twice; removing it takes off its last occurrence.
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {
class Component;
}

namespace Game::Scripts::Components::Triggers {

class Trigger;

using TriggerDelegate = Engine::Delegate<void(Trigger& trigger, Engine::Component* component)>;

class TriggerActions {
 public:
  void Add(TriggerDelegate action) { _actions.push_back(std::move(action)); }
  // False when the action is not among them.
  bool RemoveLast(const TriggerDelegate& action);
  bool Empty() const { return _actions.empty(); }
  const std::vector<TriggerDelegate>& Actions() const { return _actions; }

 private:
  std::vector<TriggerDelegate> _actions;
};

}  // namespace Game::Scripts::Components::Triggers
