#pragma once
// InputKeyMap: which device controls feed the game's input ids, read from the data file
// input.json so a player can change the keys without code. Controls are named by their
// binding paths ("<Keyboard>/space", "<Gamepad>/buttonSouth", "<Gamepad>/leftStick").
//
//   { "buttons": { "jump": ["<Keyboard>/space", "<Gamepad>/buttonSouth"], ... },
//     "move":    { "up": [...], "down": [...], "left": [...], "right": [...],
//                  "sticks": ["<Gamepad>/leftStick"], "stickDeadZone": 0.15 },
//     "look":    { "drag": ["<Mouse>/leftButton"], "sticks": ["<Gamepad>/rightStick"],
//                  "stickPixelsPerSecond": 600 } }
//
// Buttons keep the file's order. Without the file the built-in map (the same keys as the
// shipped file) serves; a malformed file is logged as an error with its path, and the
// built-in map serves too.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Scripts::Infrastructure {

struct InputKeyMap {
  using Paths = std::vector<std::string>;

  std::vector<std::pair<std::string, Paths>> buttons;  // id -> controls, in the file's order
  Paths moveUp, moveDown, moveLeft, moveRight;
  Paths moveSticks;
  float stickDeadZone = 0.15f;  // stick deflections below this length read as rest
  Paths lookDrag;               // held to turn the camera with the pointer
  Paths lookSticks;
  float lookStickPixelsPerSecond = 600.0f;  // a full stick deflection turns like this much dragging

  static InputKeyMap Default();
  // The map in `path`; the default map when there is none or it cannot be used.
  static InputKeyMap Load(const std::string& path);
  // False, with the reason logged naming `source`, when the text is not a usable map.
  static bool Parse(std::string_view text, const std::string& source, InputKeyMap& out);
  // The shipped map's path under the data folder.
  static std::string DefaultPath();
};

}  // namespace Game::Scripts::Infrastructure
