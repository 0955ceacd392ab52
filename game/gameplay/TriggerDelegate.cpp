/*
 * Searches from the back, so of several equal actions the most recently added goes.
 */
#include "game/gameplay/TriggerDelegate.h"

#include <algorithm>

namespace Game::Scripts::Components::Triggers {

bool TriggerActions::RemoveLast(const TriggerDelegate& action) {
  auto found = std::find(_actions.rbegin(), _actions.rend(), action);
  if (found == _actions.rend()) return false;
  // base() points one past the found element; stepping the reverse iterator once first makes it
  // point at it.
  _actions.erase(std::next(found).base());
  return true;
}

}  // namespace Game::Scripts::Components::Triggers
