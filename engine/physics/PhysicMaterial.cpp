/*
 * Blends one surface value out of two colliders' values and modes.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  // The enum's numeric order is the precedence: 0.2 with Minimum and 0.8 with Multiply give 0.16.
  switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Average: break;
  }
  return (a + b) * 0.5f;
}

}  // namespace Engine
