/*
 * Scalar, vector and rotation helpers on top of GLM, each layer using the one before it. Angles
 * are degrees at the interface and radians inside. The functions keep no state; the damping ones
 * store their velocity in a variable of the caller, who must pass the same one each frame. Many
 * return a fixed fallback such as zero or the identity for input too short to have a direction.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a descending range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75. Equal
// ends return 0 instead of dividing by zero.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// Lands exactly on the target once it is within reach. A negative maxDelta moves away from it: 0
// towards 10 by -2 gives -2.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Uses floor, not a truncating remainder, so negative input wraps upwards: -30 with length 360
// gives -30 + 360 = 330. The clamp catches rounding errors at the ends. The length must not be
// zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a period of twice the length: 5 with length 3 stays 5 within 6, then 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// The shortest signed turn, above -180 and up to 180. From 350 to 10 it gives 20; from 10 to 350
// the repeat gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // Eases in and out with 3t² - 2t³; t = 0.25 becomes 0.15625, and the slope is zero at both ends.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Follows the target like a critically damped spring, with velocity carried from call to call.
// From 0 to 10 at rest, smoothTime 1, deltaTime 0.1 and a high maxSpeed: omega 2, x 0.2, exp about
// 0.819, temp -2, so the output is about 0.17 and the velocity about 3.28.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Keeps the division below from meeting zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e to the power -x, with no call to the exponential function.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // When the distance was clamped, this puts a nearer target in place of the real one, which is
  // why originalTo is kept for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the output has passed the real target. It then stops there with zero velocity, and a
  // zero deltaTime is not divided by.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

// The tolerance grows with the larger value, so 1000 and 1000.0005 count as equal; the Epsilon
// term keeps it above zero near 0.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Zero counts as positive, so the result is never 0.
float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

}  // namespace Mathf

namespace Vector {

float Magnitude(Vector3 v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
// Vectors too short for a reliable direction become exactly zero; AngleAxis and LookRotation test
// for that value.
Vector3 Normalized(Vector3 v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector3{0, 0, 0};
}
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
// Left-handed cross product, so Cross(Right, Up) is Forward as in game space.
Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
// onNormal need not be of unit length, as the division by its squared length makes up for it. A
// near-zero normal gives zero, so ProjectOnPlane then returns v unchanged.
Vector3 Project(Vector3 v, Vector3 onNormal) {
  float sqr = glm::dot(onNormal, onNormal);
  return sqr < Mathf::Epsilon ? Vector3{0, 0, 0} : onNormal * (glm::dot(v, onNormal) / sqr);
}
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
float Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly beyond 1, for which acos would return NaN; hence the
  // clamp.
  return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
// Right to Up around Forward is +90, since their cross product is Forward; around Back it is -90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float angle = Angle(from, to);
  float sign = Mathf::Sign(glm::dot(axis, Cross(from, to)));
  return angle * sign;
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float dist = Magnitude(d);
  // The zero test matters for a negative step, where the first condition fails and the division
  // below would be by zero.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}
Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength ? v / m * maxLength : v;
}
// Turns the direction and blends the length separately. From (1, 0, 0) to (0, 3, 0) at t = 0.5 the
// direction turns 45 degrees and the length is 2, giving about (1.41, 1.41, 0).
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float la = Magnitude(a), lb = Magnitude(b);
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na; together with na it spans the plane of the turn.
  Vector3 rel = nb - na * dot;
  float relLen = Magnitude(rel);
  Vector3 dir = relLen > 1e-6f ? na * std::cos(theta) + rel / relLen * std::sin(theta) : na;
  return dir * (la + (lb - la) * t);
}
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  Vector3 out;
  // Each axis is damped on its own, so maxSpeed limits the axes separately and not the length of
  // the motion.
  for (int i = 0; i < 3; ++i)
    out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
  return out;
}
float Magnitude(Vector2 v) { return std::sqrt(glm::dot(v, v)); }
Vector2 Normalized(Vector2 v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector2{0, 0};
}
Vector2 ClampMagnitude(Vector2 v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength ? v / m * maxLength : v;
}

}  // namespace Vector

namespace Rotation {

Quaternion AngleAxis(float degrees, Vector3 axis) {
  // glm::angleAxis expects a unit axis, so callers may pass one of another length; a zero axis
  // means no rotation.
  Vector3 n = Vector::Normalized(axis);
  if (n == Vector3{0, 0, 0}) return IdentityRotation();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(Vector3 d) {
  // Applied Z, then X, then Y: q = qy * qx * qz.
  return AngleAxis(d.y, Vectors::Up) * AngleAxis(d.x, Vectors::Right) * AngleAxis(d.z, Vectors::Forward);
}

Vector3 ToEuler(Quaternion q) {
  q = glm::normalize(q);
  glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]; with R = Ry * Rx * Rz, row 1 col 2 is -sin(x).
  float sx = -m[2][1];
  float x, y, z;
  // Within about 0.8 degrees of straight up or down, y and z turn about nearly the same axis and
  // cannot be told apart. The other branch sets z to 0 and puts the whole turn into y.
  if (std::fabs(sx) < 0.9999f) {
    x = std::asin(Mathf::Clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  // Brings angles into 0 up to 360 and snaps values just below a full turn to 0, so a rounding
  // error of -0.0001 does not read as 359.9999.
  auto wrap = [](float deg) { return Mathf::Repeat(deg, 360.0f) >= 359.9995f ? 0.0f : Mathf::Repeat(deg, 360.0f); };
  return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Vector::Normalized(forward);
  if (f == Vector3{0, 0, 0}) return IdentityRotation();
  Vector3 r = Vector::Cross(Vector::Normalized(up), f);
  if (Vector::SqrMagnitude(r) < 1e-10f) {
    // forward is parallel to up: any right vector perpendicular to forward will do
    r = Vector::Cross(std::fabs(f.y) < 0.99f ? Vectors::Up : Vectors::Right, f);
  }
  r = Vector::Normalized(r);
  // up is only a hint: the real up axis is rebuilt at right angles to forward, so a tilted up
  // still gives a proper rotation.
  Vector3 u = Vector::Cross(f, r);
  // The arguments are the matrix columns, so the rotation takes +Z to f and +Y to u.
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Vector::Normalized(from), b = Vector::Normalized(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return IdentityRotation();
  // Opposite directions leave the axis open, so one perpendicular to a is picked. The cross
  // product with Right vanishes when a lies along X, and Up is used then.
  if (d < -0.999999f) {
    Vector3 axis = Vector::Cross(Vectors::Right, a);
    if (Vector::SqrMagnitude(axis) < 1e-6f) axis = Vector::Cross(Vectors::Up, a);
    return AngleAxis(180.0f, axis);
  }
  return glm::rotation(a, b);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

float Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. It is the cosine of
  // half the angle, hence the doubling below; turns under about 0.16 degrees count as 0.
  float d = std::fabs(glm::dot(a, b));
  return d > 0.999999f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The fraction of the turn that the step allows: 30 of 90 degrees gives 1/3. The minimum
  // prevents overshoot, and a zero angle has returned above, before it could be a divisor.
  return glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
Quaternion Normalize(Quaternion q) { return glm::normalize(q); }

}  // namespace Rotation
}  // namespace Engine
