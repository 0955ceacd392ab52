#pragma once
// MobileInputSource: the input written by the on-screen controls (joystick and buttons).
// A momentary press holds until the next tick, so the service sees it once; a held state
// stays until the next write. Ids are listed in the order they were first written.
#include <map>
#include <string>
#include <vector>

#include "game/gameplay/IInputSource.h"
#include "game/gameplay/IMobileInputFeeder.h"

namespace Game::Scripts::Infrastructure {

class MobileInputSource final : public IInputSource, public IMobileInputFeeder {
 public:
  Engine::Vector2 GetAxis(const std::string& id) override;
  bool GetButton(const std::string& id) override;
  // Pressed now and not at the last tick.
  bool GetButtonDown(const std::string& id) override;
  void Tick() override;
  std::vector<std::string> RegisteredButtons() override { return _registeredButtons; }
  std::vector<std::string> RegisteredAxes() override { return _registeredAxes; }

  void SetAxis(const std::string& id, Engine::Vector2 value) override;
  void SetButton(const std::string& id, bool pressed, bool momentary) override;

 private:
  std::map<std::string, Engine::Vector2> _axes;
  std::map<std::string, bool> _buttons;
  std::map<std::string, bool> _pressedAtTick;
  std::vector<std::string> _registeredButtons, _registeredAxes;
  std::vector<std::string> _toReset;
};

}  // namespace Game::Scripts::Infrastructure
