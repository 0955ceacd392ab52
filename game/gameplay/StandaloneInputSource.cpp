/*
 * Turns the key map's bindings into a move axis and named button states. Tick samples the devices
 * and the getters only read the stored maps, so answers stay the same until the next tick. A
 * button-down edge is the difference between the last two samples.
 */
#include "game/gameplay/StandaloneInputSource.h"

#include <algorithm>

namespace Game::Scripts::Infrastructure {
namespace {

// Looks the id up without operator[], so asking for an unknown one gives false and adds no entry.
bool Read(const std::map<std::string, bool>& states, const std::string& id) {
  auto found = states.find(id);
  return found != states.end() && found->second;
}

}  // namespace

StandaloneInputSource::StandaloneInputSource(const InputKeyMap& keyMap)
    : _up(keyMap.moveUp), _down(keyMap.moveDown), _left(keyMap.moveLeft), _right(keyMap.moveRight),
      _sticks(keyMap.moveSticks), _stickDeadZone(keyMap.stickDeadZone) {
  for (const auto& [id, paths] : keyMap.buttons) _keyBindings.emplace_back(id, InputBindingSet(paths));
}

Engine::Vector2 StandaloneInputSource::GetAxis(const std::string& id) {
  auto found = _axes.find(id);
  return found == _axes.end() ? Engine::Vector2{0.0f, 0.0f} : found->second;
}

bool StandaloneInputSource::GetButton(const std::string& id) { return Read(_buttons, id); }

bool StandaloneInputSource::GetButtonDown(const std::string& id) { return Read(_buttons, id) && !Read(_previous, id); }

std::vector<std::string> StandaloneInputSource::RegisteredButtons() {
  std::vector<std::string> ids;
  for (const auto& binding : _keyBindings) ids.push_back(binding.first);
  return ids;
}

void StandaloneInputSource::Tick() {
  const bool attached = _up.AnyAttached() || _down.AnyAttached() || _left.AnyAttached() || _right.AnyAttached() ||
                        _sticks.AnyAttached() ||
                        std::any_of(_keyBindings.begin(), _keyBindings.end(),
                                    [](auto& binding) { return binding.second.AnyAttached(); });
  if (!attached) return;
  _axes[MoveAxis] = ReadMove();
  // Has to come before the loop that overwrites _buttons; otherwise GetButtonDown would compare a
  // sample with itself and never be true.
  _previous = _buttons;
  for (auto& [id, binding] : _keyBindings) _buttons[id] = binding.AnyPressed();
}

Engine::Vector2 StandaloneInputSource::ReadMove() {
  // Keys of one direction count once however many are held; opposite ones cancel.
  Engine::Vector2 keys{(_right.AnyPressed() ? 1.0f : 0.0f) - (_left.AnyPressed() ? 1.0f : 0.0f),
                       (_up.AnyPressed() ? 1.0f : 0.0f) - (_down.AnyPressed() ? 1.0f : 0.0f)};
  // Right and up together give (1, 1), about 1.41 long; scaling to about (0.71, 0.71) keeps
  // diagonals no faster than straight moves.
  if (glm::dot(keys, keys) > 1.0f) keys = glm::normalize(keys);
  // Held keys win over the stick; if they cancel out, the stick is read.
  if (keys != Engine::Vector2{0.0f, 0.0f}) return keys;
  Engine::Vector2 stick = _sticks.Strongest();
  const float length = glm::length(stick);
  if (length < _stickDeadZone) return {0.0f, 0.0f};
  // Only lengths above 1 are cut back, so a half-tilted stick still gives 0.5.
  return length > 1.0f ? stick / length : stick;
}

}  // namespace Game::Scripts::Infrastructure
