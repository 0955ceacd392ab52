#pragma once
// IInputSource: one source of the input service (touch controls or keyboard); an id it never
// stored reads as the zero vector or false.
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  virtual Engine::Vector2 GetAxis(const std::string& id) = 0;
  virtual bool GetButton(const std::string& id) = 0;
  virtual bool GetButtonDown(const std::string& id) = 0;
  virtual void Tick() = 0;
  virtual std::vector<std::string> RegisteredButtons() = 0;
  virtual std::vector<std::string> RegisteredAxes() = 0;
};

}  // namespace Game::Scripts::Infrastructure
