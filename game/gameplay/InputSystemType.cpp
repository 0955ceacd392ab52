/*
 * Gives each input type a fixed text, which the log of type changes uses, and "Unknown" for a
 * value outside the enumerators.
 */
#include "game/gameplay/InputSystemType.h"

namespace Game::Scripts::InputSystems {

const char* InputSystemTypeName(InputSystemType type) {
  switch (type) {
    case InputSystemType::None: return "None";
    case InputSystemType::Mobile: return "Mobile";
    case InputSystemType::KeyboardMouse: return "KeyboardMouse";
    case InputSystemType::Gamepad: return "Gamepad";
  }
  return "Unknown";
}

}  // namespace Game::Scripts::InputSystems
