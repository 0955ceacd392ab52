/*
 * Builds the waypoints of a punch or shake once, then reads offsets from them by progress. Both
 * builders put zero at each end, so the motion begins and finishes at rest position.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace Engine {

// Truncates: 0.5 s at 5 per second is 2.5, so 2 swings. A negative vibrato counts as zero and gets
// the minimum.
int Vibration::Swings(float duration, int vibrato) {
  return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * duration));
}

Vibration Vibration::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
  elasticity = Mathf::Clamp01(elasticity);
  const int swings = Swings(duration, vibrato);
  Vibration v;
  v._points.push_back(Vectors::Zero);
  for (int i = 0; i < swings; ++i) {
    // Four swings have amplitudes 1, 0.75, 0.5 and 0.25; with elasticity 0.5 the two backward ones
    // become 0.375 and 0.125.
    float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
    v._points.push_back(i % 2 == 0 ? punch * amplitude : -punch * (amplitude * elasticity));
  }
  v._points.push_back(Vectors::Zero);
  return v;
}

Vibration Vibration::Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  const int swings = Swings(duration, vibrato);
  Vibration v;
  v._points.push_back(Vectors::Zero);
  Vector3 direction = Random::OnUnitSphere();
  for (int i = 0; i < swings; ++i) {
    // Swing back across the start, turned by up to `randomness` degrees about a random axis.
    Vector3 axis = Random::OnUnitSphere();
    float turn = Random::Range(-randomness, randomness);
    direction = Vector::Normalized(Rotation::AngleAxis(turn, axis) * -direction);
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
    v._points.push_back(direction * strength * fade);
  }
  v._points.push_back(Vectors::Zero);
  return v;
}

Vector3 Vibration::Offset(float progress) const {
  const int segments = static_cast<int>(_points.size()) - 1;
  float at = Mathf::Clamp01(progress) * static_cast<float>(segments);
  // At progress 1 the position equals the segment count, so the cap keeps i + 1 in range and the
  // blend reaches the last point.
  int i = std::min(static_cast<int>(at), segments - 1);
  return Vector::Lerp(_points[i], _points[i + 1], at - static_cast<float>(i));
}

}  // namespace Engine
