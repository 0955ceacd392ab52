#pragma once
// IMobileInputFeeder: how the on-screen controls write into the touch input source.
#include <string>

#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class IMobileInputFeeder {
 public:
  virtual ~IMobileInputFeeder() = default;
  virtual void SetAxis(const std::string& id, Engine::Vector2 value) = 0;
  // A momentary press is released again after the frame that reads it.
  virtual void SetButton(const std::string& id, bool pressed, bool momentary) = 0;
};

}  // namespace Game::Scripts::Infrastructure
