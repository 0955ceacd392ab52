#pragma once
// AnimationCurve: a float over time from keyframes joined by cubic Hermite segments. A key's
// tangents are slopes (value per second); an infinite tangent makes the segment a step.
// Outside the keys the curve clamps, loops or ping-pongs by its wrap modes. An empty curve
// is 0 everywhere; a single key is constant.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time on the way in

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Keys whose tangents point straight at their neighbours: a polyline through the points.
  static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);

  float Evaluate(float time) const;
  int AddKey(Keyframe key);  // index of the new key; a key at an existing time replaces it
  const std::vector<Keyframe>& Keys() const { return _keys; }
  int Length() const { return static_cast<int>(_keys.size()); }
  WrapMode PreWrapMode() const { return _preWrap; }
  void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
  WrapMode PostWrapMode() const { return _postWrap; }
  void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }
  float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
  float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> _keys;
  WrapMode _preWrap = WrapMode::Clamp;
  WrapMode _postWrap = WrapMode::Clamp;
};

}  // namespace Engine
