#pragma once
// InputSystemType: the kind of device the player of a scene-placed level used last.
namespace Game::Scripts::InputSystems {

enum class InputSystemType { None = 0, Mobile = 1, KeyboardMouse = 2, Gamepad = 3 };

const char* InputSystemTypeName(InputSystemType type);

}  // namespace Game::Scripts::InputSystems
