/*
 * Computes eased progress from a curve's name and linear progress. Evaluate() settles the
 * defaults, then picks a formula; many Out and InOut curves are mirrored or halved forms of an In
 * curve, and Bounce and Elastic share one helper each. Nothing here clamps t for all curves:
 * Linear returns it as it came.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine::Eases {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas, with low points at 0, 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies:
// 0.5 - 1.5 / 2.75 = -0.04545, and 7.5625 * 0.002066 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Below 1 the argument of asin would exceed 1 and give NaN.
  float a = std::max(amplitude, 1.0f);
  // This shift makes the sine term reach exactly 1 at t = 1. Amplitude 1 and period 0.3 give s =
  // 0.075.
  float s = period / (2 * kPi) * std::asin(1 / a);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  // One parameter serves two families: Back reads it as s, Elastic as amplitude.
  const float s = overshoot < 0 ? kBackOvershoot : overshoot;
  const float amplitude = overshoot < 0 ? 1.0f : overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // Each half is scaled to half height, so the overshoot must grow to stay visible: 1.70158
      // becomes about 2.595, which dips about 0.2 in full and 0.1 after halving.
      float s2 = s * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    // A period of 0 also takes the default, which avoids a division by zero.
    case Ease::InElastic: return InElastic(t, amplitude, period > 0 ? period : kElasticPeriod);
    case Ease::OutElastic: return 1 - InElastic(1 - t, amplitude, period > 0 ? period : kElasticPeriod);
    case Ease::InOutElastic: {
      float p = period > 0 ? period : kElasticPeriod * 1.5f;
      return t < 0.5f ? InElastic(2 * t, amplitude, p) / 2 : 1 - InElastic(2 - 2 * t, amplitude, p) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

const char* Name(Ease ease) {
  // Indexed by the enum's value, so the order must match the declaration of Ease.
  static const char* const names[] = {"Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",
                                      "OutQuad",    "InOutQuad",    "InCubic",    "OutCubic",  "InOutCubic",
                                      "InQuart",    "OutQuart",     "InOutQuart", "InExpo",    "OutExpo",
                                      "InOutExpo",  "InBack",       "OutBack",    "InOutBack", "InElastic",
                                      "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
  auto i = static_cast<std::size_t>(ease);
  return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace Engine::Eases
