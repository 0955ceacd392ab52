#pragma once
// IInputService: the game's input by id over its sources (touch controls and keyboard):
// axes, held buttons, and button presses as events. Ticked by the container once a frame.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class IInputService {
 public:
  using ButtonHandler = Engine::Delegate<void(const std::string& id)>;

  virtual ~IInputService() = default;
  virtual void AddOnButtonPressed(ButtonHandler handler) = 0;
  virtual void RemoveOnButtonPressed(const ButtonHandler& handler) = 0;
  virtual Engine::Vector2 GetAxis(const std::string& id) = 0;
  virtual bool GetButton(const std::string& id) = 0;
  virtual bool GetButtonDown(const std::string& id) = 0;
};

}  // namespace Game::Scripts::Infrastructure
