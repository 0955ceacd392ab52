#pragma once
// Random: the shared generator of the current runtime (seeded by RuntimeOptions::seed or
// InitState). Integer draws exclude the upper bound, float draws include both bounds.
#include <cstdint>
#include <string>

#include "engine/core/MathTypes.h"

namespace Engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);  // min when max <= min
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // 0..1 inclusive
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static Quaternion RotationUniform();
};

// Version-4 GUIDs as 36-character lower-case text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
// Drawn from the device's entropy, not the shared generator: ids must not repeat across runs
// that share a seed.
class Guid {
 public:
  static std::string NewGuid();
  static bool IsValid(const std::string& text);
};

}  // namespace Engine
