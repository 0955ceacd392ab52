/*
 * Keeps the on-screen controls' latest values by id and finds new presses by comparing the buttons
 * with a copy taken at the last Tick. SetAxis and SetButton write and the getters read. Tick must
 * come after the reads, or a press made since the tick before would no longer count as new.
 */
#include "game/gameplay/MobileInputSource.h"

#include <algorithm>

namespace Game::Scripts::Infrastructure {
namespace {

void Register(std::vector<std::string>& ids, const std::string& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// An id never written reads as released, and find keeps the question from adding it to the map.
bool Read(const std::map<std::string, bool>& states, const std::string& id) {
  auto found = states.find(id);
  return found != states.end() && found->second;
}

}  // namespace

Engine::Vector2 MobileInputSource::GetAxis(const std::string& id) {
  auto found = _axes.find(id);
  return found == _axes.end() ? Engine::Vector2{0.0f, 0.0f} : found->second;
}

bool MobileInputSource::GetButton(const std::string& id) { return Read(_buttons, id); }

bool MobileInputSource::GetButtonDown(const std::string& id) { return Read(_buttons, id) && !Read(_pressedAtTick, id); }

void MobileInputSource::Tick() {
  // Momentary buttons are released before the copy is taken, so a press right after this tick
  // counts as new again.
  for (const auto& id : _toReset) _buttons[id] = false;
  _toReset.clear();
  _pressedAtTick = _buttons;
}

void MobileInputSource::SetAxis(const std::string& id, Engine::Vector2 value) {
  _axes[id] = value;
  Register(_registeredAxes, id);
}

void MobileInputSource::SetButton(const std::string& id, bool pressed, bool momentary) {
  _buttons[id] = pressed;
  Register(_registeredButtons, id);
  if (pressed && momentary) _toReset.push_back(id);
}

}  // namespace Game::Scripts::Infrastructure
