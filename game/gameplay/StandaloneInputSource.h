#pragma once
// StandaloneInputSource: the keyboard's (and a gamepad's) input under the ids of the key
// map. Devices are read at each tick, so a tick's values serve the frame that follows.
// While none of the map's devices is attached the values stay as they were last read.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/IInputSource.h"
#include "game/gameplay/InputBindingSet.h"
#include "game/gameplay/InputKeyMap.h"

namespace Game::Scripts::Infrastructure {

class StandaloneInputSource final : public IInputSource {
 public:
  static constexpr const char* MoveAxis = "move";

  explicit StandaloneInputSource(const InputKeyMap& keyMap);

  Engine::Vector2 GetAxis(const std::string& id) override;
  bool GetButton(const std::string& id) override;
  // Pressed at the last tick and not at the one before.
  bool GetButtonDown(const std::string& id) override;
  void Tick() override;
  std::vector<std::string> RegisteredButtons() override;
  std::vector<std::string> RegisteredAxes() override { return {MoveAxis}; }

 private:
  Engine::Vector2 ReadMove();

  std::vector<std::pair<std::string, InputBindingSet>> _keyBindings;
  InputBindingSet _up, _down, _left, _right, _sticks;
  float _stickDeadZone;
  std::map<std::string, Engine::Vector2> _axes;
  std::map<std::string, bool> _buttons, _previous;
};

}  // namespace Game::Scripts::Infrastructure
