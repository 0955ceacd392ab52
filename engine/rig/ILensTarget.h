#pragma once
// ILensTarget: a component beside a CameraBrain that receives the blended lens every frame
// (the real camera implements it). The brain looks it up on its own game object.
#include "engine/rig/LensSettings.h"

namespace Engine {

class ILensTarget {
 public:
  virtual ~ILensTarget() = default;
  virtual void ApplyLens(const LensSettings& lens) = 0;
};

}  // namespace Engine
