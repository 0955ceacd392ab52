/*
 * Turns JSON text into a key map, starting from the built-in map and accepting the result only as
 * a whole. Load passes the file's text to Parse, which fills a copy of the default map through
 * Reader; Reader checks the shape of each value and asks PathChecker whether each path names a
 * real control. The first fault is logged and ends the reading. The caller's map is written only
 * at the very end, so a failed Parse leaves it as it was.
 */
#include "game/gameplay/InputKeyMap.h"

#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Json = nlohmann::ordered_json;

// Checks binding paths against the controls of their layout, without needing the device
// attached: a layout's controls are fixed.
class PathChecker {
 public:
  // Empty when the path names a control; otherwise why not.
  std::string Problem(const std::string& path) {
    // For "<Keyboard>/space" the bracket closes at index 9, so the layout is the 8 characters from
    // index 1 and the control name starts at index 11.
    const std::size_t close = path.find('>');
    if (path.size() < 4 || path.front() != '<' || close == std::string::npos || close + 1 >= path.size() ||
        path[close + 1] != '/')
      return "'" + path + "' is not a binding path like <Keyboard>/space";
    const std::string layout = path.substr(1, close - 1);
    const Engine::InputDevice* probe = Probe(layout);
    if (!probe) return "'" + path + "' names an unknown device (Keyboard, Mouse, Touchscreen or Gamepad)";
    if (!probe->FindControl(path.substr(close + 2))) return "'" + path + "' names no control of a " + probe->Layout();
    return {};
  }

 private:
  // Builds a device of the layout on first use and keeps it, so a map with many keyboard paths
  // creates one Keyboard. The checker owns the device; the returned pointer lasts as long as the
  // checker.
  const Engine::InputDevice* Probe(const std::string& layout) {
    auto found = _probes.find(layout);
    if (found != _probes.end()) return found->second.get();
    std::unique_ptr<Engine::InputDevice> probe;
    if (Engine::EqualsIgnoreCase(layout, "Keyboard")) probe = std::make_unique<Engine::Keyboard>();
    else if (Engine::EqualsIgnoreCase(layout, "Mouse")) probe = std::make_unique<Engine::Mouse>();
    else if (Engine::EqualsIgnoreCase(layout, "Touchscreen")) probe = std::make_unique<Engine::Touchscreen>();
    else if (Engine::EqualsIgnoreCase(layout, "Gamepad")) probe = std::make_unique<Engine::Gamepad>();
    // An unknown layout is stored as null, so asking for it again is answered from the map too.
    // The key is the spelling used, so "keyboard" and "Keyboard" each get a device.
    return (_probes[layout] = std::move(probe)).get();
  }

  std::map<std::string, std::unique_ptr<Engine::InputDevice>> _probes;
};

class Reader {
 public:
  explicit Reader(std::string source) : _source(std::move(source)) {}

  // Returns false in every case, so a caller can log and give up in one return statement.
  bool Fail(const std::string& where, const std::string& why) {
    Engine::Log::Error("Input key map " + _source + ": " + where + ": " + why + "; the built-in keys serve instead");
    return false;
  }

  // Replaces the whole list in out, and only once all entries have passed. An empty list is
  // accepted and leaves that input with no controls.
  bool ReadPaths(const Json& value, const std::string& where, InputKeyMap::Paths& out) {
    if (!value.is_array()) return Fail(where, "expected a list of binding paths");
    InputKeyMap::Paths paths;
    for (const auto& entry : value) {
      if (!entry.is_string()) return Fail(where, "expected a list of binding paths");
      const std::string path = entry.get<std::string>();
      if (std::string problem = _checker.Problem(path); !problem.empty()) return Fail(where, problem);
      paths.push_back(path);
    }
    out = std::move(paths);
    return true;
  }

  bool ReadNumber(const Json& object, const char* name, const std::string& where, float& out) {
    // A missing number is not an error: out keeps its built-in value. The test also guards the
    // lookup below, since reading an absent key of a const JSON object is undefined.
    if (!object.contains(name)) return true;
    const Json& value = object[name];
    // The type is tested first because get throws on a value that is not a number.
    if (!value.is_number() || value.get<float>() < 0) return Fail(where + "." + name, "expected a number of 0 or more");
    out = value.get<float>();
    return true;
  }

  // Reads the parts a section names; a part it leaves out keeps the value already in `out`.
  bool ReadSection(const Json& root, const char* name,
                   std::initializer_list<std::pair<const char*, InputKeyMap::Paths*>> parts) {
    if (!root.contains(name)) return true;
    const Json& section = root[name];
    if (!section.is_object()) return Fail(name, "expected an object");
    // Only the listed parts are looked up; other names in the section are passed over. That lets
    // "move" also hold stickDeadZone, which ReadNumber reads later.
    for (const auto& [part, paths] : parts)
      if (section.contains(part) && !ReadPaths(section[part], std::string(name) + "." + part, *paths)) return false;
    return true;
  }

 private:
  std::string _source;
  PathChecker _checker;
};

}  // namespace

// The numeric settings come from the struct's own initialisers. A test compares this map with the
// shipped input.json, button order included, so the two must change together.
InputKeyMap InputKeyMap::Default() {
  InputKeyMap map;
  map.buttons = {
      {"jump", {"<Keyboard>/space", "<Gamepad>/buttonSouth"}},
      {"sprint", {"<Keyboard>/leftShift", "<Gamepad>/leftShoulder"}},
      {"fire", {"<Keyboard>/e", "<Gamepad>/buttonWest"}},
      {"drop", {"<Keyboard>/q", "<Gamepad>/buttonEast"}},
      {"custom", {"<Keyboard>/p", "<Gamepad>/buttonNorth"}},
      {"Inventory", {"<Keyboard>/i"}},
      {"chooseName", {"<Keyboard>/n"}},  // the name window; on phones an on-screen button
      {"setting",
       {"<Keyboard>/o",
        "<Gamepad>/start"}},  // the settings window (Escape stays the back key); on phones its HUD button
  };
  map.moveUp = {"<Keyboard>/w", "<Keyboard>/upArrow", "<Gamepad>/dpad/up"};
  map.moveDown = {"<Keyboard>/s", "<Keyboard>/downArrow", "<Gamepad>/dpad/down"};
  map.moveLeft = {"<Keyboard>/a", "<Keyboard>/leftArrow", "<Gamepad>/dpad/left"};
  map.moveRight = {"<Keyboard>/d", "<Keyboard>/rightArrow", "<Gamepad>/dpad/right"};
  map.moveSticks = {"<Gamepad>/leftStick"};
  map.lookDrag = {"<Mouse>/leftButton"};
  map.lookSticks = {"<Gamepad>/rightStick"};
  return map;
}

bool InputKeyMap::Parse(std::string_view text, const std::string& source, InputKeyMap& out) {
  Reader reader(source);
  // With exceptions turned off, bad syntax gives a discarded value, which the next line catches.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return reader.Fail("the file", "not a JSON object");

  InputKeyMap map = Default();
  if (root.contains("buttons")) {
    const Json& buttons = root["buttons"];
    if (!buttons.is_object()) return reader.Fail("buttons", "expected an object of input ids");
    // A "buttons" section replaces the whole built-in list: a file naming only jump leaves jump as
    // the only button. The move and look sections differ, as parts they leave out stay built in.
    map.buttons.clear();
    // The ordered JSON type yields ids in the file's order; the plain one would sort them by name.
    for (const auto& [id, paths] : buttons.items()) {
      Paths read;
      if (!reader.ReadPaths(paths, "buttons." + id, read)) return false;
      map.buttons.emplace_back(id, std::move(read));
    }
  }
  if (!reader.ReadSection(root, "move",
                          {{"up", &map.moveUp},
                           {"down", &map.moveDown},
                           {"left", &map.moveLeft},
                           {"right", &map.moveRight},
                           {"sticks", &map.moveSticks}}) ||
      !reader.ReadSection(root, "look", {{"drag", &map.lookDrag}, {"sticks", &map.lookSticks}}))
    return false;
  // ReadSection has already proved that "move" is an object when present, so it can be searched
  // here. The same holds for "look" below.
  if (root.contains("move") && !reader.ReadNumber(root["move"], "stickDeadZone", "move", map.stickDeadZone))
    return false;
  if (root.contains("look") &&
      !reader.ReadNumber(root["look"], "stickPixelsPerSecond", "look", map.lookStickPixelsPerSecond))
    return false;
  out = std::move(map);
  return true;
}

InputKeyMap InputKeyMap::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Engine::Log::Info("No input key map at " + path + ": the built-in keys serve");
    return Default();
  }
  std::stringstream text;
  text << file.rdbuf();
  InputKeyMap map = Default();
  // The result can be ignored: on failure the map still holds the defaults set above, and the
  // reason has been logged.
  Parse(text.str(), path, map);
  return map;
}

std::string InputKeyMap::DefaultPath() { return Engine::Application::DataPath() + "/input.json"; }

}  // namespace Game::Scripts::Infrastructure
