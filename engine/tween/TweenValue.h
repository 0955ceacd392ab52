#pragma once
// TweenValue<T>: how the tween module moves a value of type T: start + change × progress
// for numbers, vectors and colours; spherical interpolation for rotations. Distance gives
// the length of a change for speed-based tweens.
#include <cmath>

#include "engine/core/MathTypes.h"
#include "engine/core/Mathf.h"

namespace Engine {

template <typename T>
struct TweenValue {
  static T Change(const T& start, const T& end) { return end - start; }
  static T Add(const T& start, const T& change) { return start + change; }
  static T At(const T& start, const T& change, float progress) { return start + change * progress; }
  static float Distance(const T& change) {
    if constexpr (std::is_arithmetic_v<T>) return std::abs(static_cast<float>(change));
    else return glm::length(change);
  }
};

template <>
struct TweenValue<Color> {
  static Color Change(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
  static Color Add(const Color& a, const Color& c) { return {a.r + c.r, a.g + c.g, a.b + c.b, a.a + c.a}; }
  static Color At(const Color& a, const Color& c, float p) {
    return {a.r + c.r * p, a.g + c.g * p, a.b + c.b * p, a.a + c.a * p};
  }
  static float Distance(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }
};

// Rotations keep the end itself as their "change": progress slerps from start to end.
template <>
struct TweenValue<Quaternion> {
  static Quaternion Change(const Quaternion&, const Quaternion& end) { return end; }
  static Quaternion Add(const Quaternion& start, const Quaternion& by) { return start * by; }
  static Quaternion At(const Quaternion& start, const Quaternion& end, float p) { return glm::slerp(start, end, p); }
  static float Distance(const Quaternion& end) { return 0; }  // speed is not defined for rotations
};

}  // namespace Engine
