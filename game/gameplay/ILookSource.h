#pragma once
// ILookSource: one source of the camera look (mouse or touch): this frame's delta and speed,
// both scaled by the player's sensitivity (so it acts squared on the turning rate).
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class ILookSource {
 public:
  virtual ~ILookSource() = default;
  virtual Engine::Vector2 LookDelta() = 0;
  virtual bool IsDragging() = 0;
  virtual float RotationSpeed() = 0;
  virtual void Update() = 0;
};

}  // namespace Game::Scripts::Infrastructure
