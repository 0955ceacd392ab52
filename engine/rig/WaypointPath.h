#pragma once
// WaypointPath: a smooth path through waypoints placed in the path object's local space.
//
// Positions along it are in path units: waypoint i sits at position i, so an open path runs
// from 0 to count - 1 and a looped one from 0 back to the first waypoint at count. Between
// waypoints the curve is a Catmull-Rom spline (it passes through every waypoint; the ends
// of an open path extend straight, so evenly spaced points on a line give even motion).
// Roll, in degrees about the direction of travel, is interpolated linearly.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

struct Waypoint {
  using IsDataStruct = void;
  Vector3 position{0, 0, 0};  // local to the path's transform
  float roll = 0;             // degrees
};

class WaypointPath final : public Component {
 public:
  const std::vector<Waypoint>& Waypoints() const { return _waypoints; }
  void SetWaypoints(std::vector<Waypoint> waypoints) { _waypoints = std::move(waypoints); }
  int WaypointCount() const { return static_cast<int>(_waypoints.size()); }
  bool Looped() const { return _looped; }
  void SetLooped(bool looped) { _looped = looped; }

  float MaxPosition() const;  // the range starts at 0
  // Clamped into the path's range, or wrapped around a looped one.
  float StandardizePosition(float position) const;

  // World values at a path position (standardized first). With no waypoints the path is
  // its transform's origin.
  Vector3 EvaluatePosition(float position) const;
  Vector3 EvaluateTangent(float position) const;
  float EvaluateRoll(float position) const;
  // Looks along the tangent with the path transform's up, rolled.
  Quaternion EvaluateOrientation(float position) const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  struct Segment {
    Vector3 p0, p1, p2, p3;
    float t;
    int index;
  };
  Segment SegmentAt(float position) const;
  Vector3 Point(int index) const;  // local; open ends extended by reflection

  std::vector<Waypoint> _waypoints;
  bool _looped = false;
};

}  // namespace Engine
