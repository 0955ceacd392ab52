#pragma once
// ICameraLookService: the camera look input (mouse or touch drags) of the active source,
// updated once after every frame by the orbit camera.
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Infrastructure {

class ICameraLookService {
 public:
  virtual ~ICameraLookService() = default;
  virtual Engine::Vector2 LookDelta() = 0;
  virtual bool IsDragging() = 0;
  virtual float RotationSpeed() = 0;
  virtual void UpdateInput() = 0;
};

}  // namespace Game::Scripts::Infrastructure
