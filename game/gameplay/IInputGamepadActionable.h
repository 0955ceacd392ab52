#pragma once
// IInputGamepadActionable: a level component that wants a gamepad action of its own (a skip,
// a booster). The gamepad input system asks each such component once a gamepad is present
// and disables what it was given when it goes; the component reads its action every frame.
#include <memory>

namespace Engine {
class Gamepad;
class InputAction;
}  // namespace Engine

namespace Game::Scripts::InputSystems {

class IInputGamepadActionable {
 public:
  virtual ~IInputGamepadActionable() = default;
  // The enabled action; null when the component needs none.
  virtual std::shared_ptr<Engine::InputAction> InitializeInputAction(Engine::Gamepad& gamepad) = 0;
};

}  // namespace Game::Scripts::InputSystems
