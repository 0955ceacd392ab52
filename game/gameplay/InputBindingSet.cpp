/*
 * Answers press, release and stick queries over the controls that a list of binding paths resolves
 * to. Every public query goes through Controls, which refreshes the cached pointers first when
 * they are out of date.
 */
#include "game/gameplay/InputBindingSet.h"

#include <algorithm>

#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"

namespace Game::Scripts::Infrastructure {

const std::vector<Engine::InputControl*>& InputBindingSet::Controls() {
  Engine::InputSystem& input = Engine::InputSystem::Current();
  // The starting values, null and -1, force the first lookup. The system's address is compared
  // too, because a new input system could report the same generation while the cached pointers
  // belong to the old one.
  if (_resolvedFor != &input || _generation != input.DeviceGeneration()) {
    _controls.clear();
    for (const auto& path : _paths) input.ResolveBinding(path, _controls);
    _resolvedFor = &input;
    _generation = input.DeviceGeneration();
  }
  return _controls;
}

bool InputBindingSet::AnyAttached() { return !Controls().empty(); }

bool InputBindingSet::AnyPressed() {
  const auto& controls = Controls();
  return std::any_of(controls.begin(), controls.end(), [](auto* c) { return c->IsPressed(); });
}

bool InputBindingSet::AnyPressedThisFrame() {
  const auto& controls = Controls();
  return std::any_of(controls.begin(), controls.end(), [](auto* c) { return c->WasPressedThisFrame(); });
}

bool InputBindingSet::AnyReleasedThisFrame() {
  const auto& controls = Controls();
  return std::any_of(controls.begin(), controls.end(), [](auto* c) { return c->WasReleasedThisFrame(); });
}

Engine::Vector2 InputBindingSet::Strongest() {
  Engine::Vector2 strongest{0.0f, 0.0f};
  float furthest = 0.0f;
  for (auto* control : Controls()) {
    const float magnitude = control->Magnitude();
    // Strictly greater, so the earlier path wins a tie and controls at rest leave the result at
    // zero.
    if (magnitude > furthest) {
      furthest = magnitude;
      strongest = control->ReadVector2();
    }
  }
  return strongest;
}

}  // namespace Game::Scripts::Infrastructure
