#pragma once
// Vibration: the offset path of a punch or a shake, as waypoints from zero back to zero
// spaced evenly over the tween and joined by straight lines.
//   Punch: towards the punch, then back past the start by elasticity (0..1) of it, and so
//          on, shrinking linearly to zero; vibrato is the number of swings per second.
//   Shake: random directions, each roughly opposite the last (randomness: degrees of
//          spread, 0..180), scaled per axis by strength and fading to zero when fadeOut.
// At least two swings are made however short the tween. Shakes draw from the runtime's
// shared random generator, so a seeded runtime shakes the same way every run.
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

class Vibration {
 public:
  static Vibration Punch(Vector3 punch, float duration, int vibrato, float elasticity);
  static Vibration Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

  Vector3 Offset(float progress) const;

 private:
  static int Swings(float duration, int vibrato);
  std::vector<Vector3> _points;  // starts and ends with zero
};

}  // namespace Engine
