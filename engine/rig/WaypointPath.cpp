/*
 * Evaluates position, tangent, roll and orientation along a spline through local waypoints. Each
 * query deals with paths of fewer than two waypoints first; otherwise SegmentAt standardizes the
 * position and finds the segment, its four control points and the fraction t within it. Position
 * and tangent are computed locally and taken to world space by the transform, and orientation is
 * built from tangent and roll.
 */
#include "engine/rig/WaypointPath.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

float WaypointPath::MaxPosition() const {
  const int count = WaypointCount();
  if (count < 2) return 0;
  return static_cast<float>(_looped ? count : count - 1);
}

float WaypointPath::StandardizePosition(float position) const {
  const float max = MaxPosition();
  // NaN and infinity go to the start, so that SegmentAt never converts a non-finite value to int.
  if (max <= 0 || !std::isfinite(position)) return 0;
  if (_looped) return Mathf::Repeat(position, max);
  return Mathf::Clamp(position, 0.0f, max);
}

Vector3 WaypointPath::Point(int index) const {
  const int count = WaypointCount();
  // C++ % keeps the sign, hence the added count: with 4 waypoints, index -1 gives (-1 + 4) % 4 =
  // 3.
  if (_looped) return _waypoints[static_cast<std::size_t>(((index % count) + count) % count)].position;
  // Needs two waypoints, which the callers of SegmentAt ensure. A path starting 0, 10 gets -10 as
  // the point before its first.
  if (index < 0) return 2.0f * _waypoints[0].position - _waypoints[1].position;
  if (index >= count) return 2.0f * _waypoints[count - 1].position - _waypoints[count - 2].position;
  return _waypoints[static_cast<std::size_t>(index)].position;
}

WaypointPath::Segment WaypointPath::SegmentAt(float position) const {
  position = StandardizePosition(position);
  const int segments = static_cast<int>(MaxPosition());
  // The end of an open path belongs to its last segment: with 4 waypoints, position 3 gives index
  // 2 and t 1, not a segment starting at the last waypoint.
  int index = std::min(static_cast<int>(std::floor(position)), segments - 1);
  return {
      Point(index - 1), Point(index), Point(index + 1), Point(index + 2), position - static_cast<float>(index), index};
}

Vector3 WaypointPath::EvaluatePosition(float position) const {
  const Transform* transform = GetTransform();
  if (_waypoints.empty()) return transform->Position();
  if (WaypointCount() == 1) return transform->TransformPoint(_waypoints[0].position);
  const Segment s = SegmentAt(position);
  const float t = s.t, t2 = t * t, t3 = t2 * t;
  // At t 0 this comes to p1 and at t 1 to p2; p0 and p3 only shape the curve between.
  Vector3 local = 0.5f * (2.0f * s.p1 + (s.p2 - s.p0) * t + (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * t2 +
                          (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * t3);
  return transform->TransformPoint(local);
}

Vector3 WaypointPath::EvaluateTangent(float position) const {
  if (WaypointCount() < 2) return GetTransform()->Forward();
  const Segment s = SegmentAt(position);
  const float t = s.t, t2 = t * t;
  // The derivative by t of the polynomial in EvaluatePosition, so its length is distance per path
  // unit and not 1.
  Vector3 local = 0.5f * ((s.p2 - s.p0) + 2.0f * (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * t +
                          3.0f * (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * t2);
  return GetTransform()->TransformVector(local);
}

float WaypointPath::EvaluateRoll(float position) const {
  const int count = WaypointCount();
  if (count == 0) return 0;
  if (count == 1) return _waypoints[0].roll;
  const Segment s = SegmentAt(position);
  const float from = _waypoints[static_cast<std::size_t>(s.index)].roll;
  // The modulo matters for the closing segment of a looped path, which blends back to waypoint 0's
  // roll. Angles blend as plain numbers: 350 to 10 passes through 180.
  const float to = _waypoints[static_cast<std::size_t>((s.index + 1) % count)].roll;
  return Mathf::LerpUnclamped(from, to, s.t);
}

Quaternion WaypointPath::EvaluateOrientation(float position) const {
  const Transform* transform = GetTransform();
  const Vector3 tangent = EvaluateTangent(position);
  Quaternion look = Vector::SqrMagnitude(tangent) < 1e-10f ? transform->Rotation()
                                                           : Rotation::LookRotation(tangent, transform->Up());
  // Multiplied on the right, the roll turns about the looking direction and leaves that direction
  // unchanged.
  return look * Rotation::AngleAxis(EvaluateRoll(position), Vectors::Forward);
}

namespace {
const bool waypointFields = StructFields<Waypoint>::Add("position", &Waypoint::position) &&
                            StructFields<Waypoint>::Add("roll", &Waypoint::roll);
}  // namespace

const bool WaypointPath::registered = TypeBuilder<WaypointPath>("WaypointPath")
                                          .Base<Component>()
                                          .Field("_waypoints", &WaypointPath::_waypoints)
                                          .Field("_looped", &WaypointPath::_looped)
                                          .Done();

}  // namespace Engine
