/*
 * Builds keyed curves and samples them. The constructor sorts, the static makers go through it and
 * AddKey inserts in place, so _keys stays ordered by time. Evaluate depends on that order: it
 * folds the time into the key range with WrapTime, then binary searches for the two keys around
 * it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  // Stable, so keys that share a time keep their given order; ReadKeys in the codec repeats this
  // sort and relies on getting the same result.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span == 0 ? 0 : (valueEnd - valueStart) / span;
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
  std::vector<Keyframe> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
  AnimationCurve curve(std::move(keys));
  auto& k = curve._keys;
  // The constructor has sorted the keys, so slopes run between neighbours in time, not in input
  // order. Points (0, 0) and (1, 2) give 2 on both facing sides; the outermost tangents stay 0.
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    const float span = k[i + 1].time - k[i].time;
    const float slope = span > 0 ? (k[i + 1].value - k[i].value) / span : 0;
    k[i].outTangent = slope;
    k[i + 1].inTangent = slope;
  }
  return curve;
}

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one: either the key to replace or the spot that
  // keeps the order.
  auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == key.time) {
    *it = key;
  } else {
    it = _keys.insert(it, key);
  }
  return static_cast<int>(it - _keys.begin());
}

float AnimationCurve::WrapTime(float time) const {
  const float start = StartTime();
  const float end = EndTime();
  const float span = end - start;
  if (span <= 0) return start;
  // A time inside the range takes Clamp, which leaves it unchanged. With keys from 0 to 1, time
  // 1.25 becomes 0.25 under Loop and 0.75 under PingPong.
  const WrapMode mode = time < start ? _preWrap : time > end ? _postWrap : WrapMode::Clamp;
  switch (mode) {
    case WrapMode::Loop: return start + Mathf::Repeat(time - start, span);
    case WrapMode::PingPong: return start + Mathf::PingPong(time - start, span);
    case WrapMode::Clamp: break;
  }
  return std::clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (_keys.size() == 1) return _keys[0].value;
  time = WrapTime(time);
  // Picks the first key strictly later, so a time exactly on a key belongs to the segment that key
  // starts, and a step ends right at the next key.
  auto upper = std::upper_bound(_keys.begin(), _keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  if (upper == _keys.end()) return _keys.back().value;
  if (upper == _keys.begin()) return _keys.front().value;
  const Keyframe& a = *(upper - 1);
  const Keyframe& b = *upper;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are per second while s runs from 0 to 1, hence the factor span below.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
