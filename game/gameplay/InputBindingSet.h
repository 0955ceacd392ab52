#pragma once
// InputBindingSet: the device controls behind a list of binding paths, looked up again only
// when devices come or go (a lookup builds probe devices, too slow for every frame).
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {
class InputControl;
class InputSystem;
}  // namespace Engine

namespace Game::Scripts::Infrastructure {

class InputBindingSet {
 public:
  InputBindingSet() = default;
  explicit InputBindingSet(std::vector<std::string> paths) : _paths(std::move(paths)) {}

  // Whether any bound control is on an attached device.
  bool AnyAttached();
  bool AnyPressed();
  bool AnyPressedThisFrame();
  bool AnyReleasedThisFrame();
  // The value of the control pushed furthest; zero when none is.
  Engine::Vector2 Strongest();

 private:
  const std::vector<Engine::InputControl*>& Controls();

  std::vector<std::string> _paths;
  std::vector<Engine::InputControl*> _controls;
  const Engine::InputSystem* _resolvedFor = nullptr;
  int _generation = -1;
};

}  // namespace Game::Scripts::Infrastructure
