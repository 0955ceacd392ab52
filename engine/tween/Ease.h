#pragma once
// Eases: how a tween's progress (0..1 in time) maps to progress in value. The curves are the
// standard Penner equations; Back overshoots and Elastic swings past the ends, so their
// values leave 0..1 between the ends. Every curve gives 0 at t = 0 and 1 at t = 1.
#include <functional>

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A custom ease (an animation curve): progress in, eased progress out.
using EaseCurve = std::function<float(float)>;

namespace Eases {

inline constexpr float kBackOvershoot = 1.70158f;  // about 10% overshoot
inline constexpr float kElasticPeriod = 0.3f;      // fraction of the tween per swing
inline constexpr float kCurveDefault = -1.0f;      // use the curve's own overshoot or period
// overshoot: Back's overshoot, or Elastic's amplitude (below 1 counts as 1); period:
// Elastic's. Negative values mean the curve's own (1.70158; amplitude 1, period 0.3 / 0.45).
float Evaluate(Ease ease, float t, float overshoot = kCurveDefault, float period = kCurveDefault);
const char* Name(Ease ease);

}  // namespace Eases
}  // namespace Engine
