/*
 * Builds transform tweens by pairing a getter and a setter of Transform with an end value. The
 * public shortcuts are thin: they pick the property and hand over to On for a plain tween, or to a
 * helper for a single axis, an added change, Euler angles or a vibration. The helpers differ in
 * what they write each update: a whole value, one component, or the difference since the last
 * update. That choice decides which tweens can share a property.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"

namespace Engine::Tweens {

namespace {

using Get3 = Vector3 (Transform::*)() const;
using Set3 = void (Transform::*)(Vector3);

// One component (0 x, 1 y, 2 z) of a vector property.
Tween Axis(Transform* t, Get3 get, Set3 set, int axis, float end, float duration) {
  return On(
      t, [get, axis](Transform& tr) { return (tr.*get)()[axis]; },
      [get, set, axis](Transform& tr, float value) {
        // The whole vector is read again at each write, so changes made to the other two
        // components since the last update are kept.
        Vector3 v = (tr.*get)();
        v[axis] = value;
        (tr.*set)(v);
      },
      end, duration);
}

// Adds the change since the last update, so blendable tweens on one property combine.
Tween Blendable(Transform* t, Vector3 by, float duration, std::function<void(Transform&, Vector3)> add) {
  // The getter and setter share this running total, so it lives on the heap and outlasts the call.
  // It starts at zero, which makes the tween run from zero to by, whatever the property holds.
  auto applied = std::make_shared<Vector3>(Vectors::Zero);
  return On(
      t, [applied](Transform&) { return *applied; },
      [applied, add = std::move(add)](Transform& tr, Vector3 value) {
        // The difference must be taken before the total is overwritten. With by = 2 over 1 s,
        // linear, a step from 0.75 to 1 adds 0.25; a yoyo's way back gives negative differences.
        Vector3 delta = value - *applied;
        *applied = value;
        add(tr, delta);
      },
      by, duration);
}

Tween Euler(Transform* t, Get3 get, Set3 set, Vector3 end, float duration, RotateMode mode) {
  // The add modes use neither get nor set, so Rotate and LocalRotate behave the same in them: mode
  // alone picks the axes.
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
    Space axes = mode == RotateMode::WorldAxisAdd ? Space::World : Space::Self;
    return Blendable(t, end, duration, [axes](Transform& tr, Vector3 delta) { tr.Rotate(delta, axes); });
  }
  // Built but not yet started, so the end adjustment can be installed first.
  auto core = MakeOn(t, get, set, end, duration);
  // Rewrites the end as start plus the shortest difference: from 350 to 10 the difference is 20,
  // so the tween runs to 370 instead of back through 180. FastBeyond360 skips this and keeps the
  // raw difference.
  if (mode == RotateMode::Fast) {
    core->SetEndAdjust([](const Vector3& start, Vector3& endValue) {
      for (int axis = 0; axis < 3; ++axis)
        endValue[axis] = start[axis] + Mathf::DeltaAngle(start[axis], endValue[axis]);
    });
  }
  return Start(core);
}

// A punch or shake path from the start value read when the tween starts.
Tween Vibrate(Transform* t, Get3 get, Set3 set, Vibration vibration, float duration) {
  // The zero end value plays no part in the path below, which works from the start value and
  // progress alone.
  auto core = MakeOn(t, get, set, Vectors::Zero, duration);
  core->SetPath([vibration = std::move(vibration)](const Vector3& start, float progress) {
    return start + vibration.Offset(progress);
  });
  return Start(core);
}

}  // namespace

// Writes all three components each update, so it doesn't combine with an axis tween on the same
// position.
Tween Move(Transform* t, Vector3 end, float d) { return On(t, &Transform::Position, &Transform::SetPosition, end, d); }
Tween MoveX(Transform* t, float end, float d) {
  return Axis(t, &Transform::Position, &Transform::SetPosition, 0, end, d);
}
Tween MoveY(Transform* t, float end, float d) {
  return Axis(t, &Transform::Position, &Transform::SetPosition, 1, end, d);
}
Tween MoveZ(Transform* t, float end, float d) {
  return Axis(t, &Transform::Position, &Transform::SetPosition, 2, end, d);
}
Tween LocalMove(Transform* t, Vector3 end, float d) {
  return On(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, d);
}
Tween LocalMoveX(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, end, d);
}
Tween LocalMoveY(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, end, d);
}
Tween LocalMoveZ(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, end, d);
}
Tween BlendableMoveBy(Transform* t, Vector3 by, float d) {
  // Adds to the position as it is now, so movement from other code between updates is kept.
  return Blendable(t, by, d, [](Transform& tr, Vector3 delta) { tr.SetPosition(tr.Position() + delta); });
}
Tween BlendableLocalMoveBy(Transform* t, Vector3 by, float d) {
  return Blendable(t, by, d, [](Transform& tr, Vector3 delta) { tr.SetLocalPosition(tr.LocalPosition() + delta); });
}

Tween Scale(Transform* t, Vector3 end, float d) {
  return On(t, &Transform::LocalScale, &Transform::SetLocalScale, end, d);
}
Tween Scale(Transform* t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }
Tween ScaleX(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, end, d);
}
Tween ScaleY(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, end, d);
}
Tween ScaleZ(Transform* t, float end, float d) {
  return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, end, d);
}
// The change is added, not multiplied: by = 1 on a scale of 2 ends at 3.
Tween BlendableScaleBy(Transform* t, Vector3 by, float d) {
  return Blendable(t, by, d, [](Transform& tr, Vector3 delta) { tr.SetLocalScale(tr.LocalScale() + delta); });
}

Tween Rotate(Transform* t, Vector3 end, float d, RotateMode mode) {
  return Euler(t, &Transform::EulerAngles, &Transform::SetEulerAngles, end, d, mode);
}
Tween LocalRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
  return Euler(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, d, mode);
}
// Takes no RotateMode: a quaternion holds an orientation, not a number of turns, so a full spin
// needs Euler angles with FastBeyond360.
Tween RotateQuaternion(Transform* t, Quaternion end, float d) {
  return On(t, &Transform::Rotation, &Transform::SetRotation, end, d);
}
Tween LocalRotateQuaternion(Transform* t, Quaternion end, float d) {
  return On(t, &Transform::LocalRotation, &Transform::SetLocalRotation, end, d);
}

// Works on the local position, so the object still follows its parent while it swings. The
// duration goes in twice: once to shape the swings, once as the tween's length.
Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Vibrate(t, &Transform::LocalPosition, &Transform::SetLocalPosition,
                 Vibration::Punch(punch, d, vibrato, elasticity), d);
}
// The offset is added to the local Euler angles component by component, so punch is in degrees.
Tween PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Vibrate(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                 Vibration::Punch(punch, d, vibrato, elasticity), d);
}
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Vibrate(t, &Transform::LocalScale, &Transform::SetLocalScale, Vibration::Punch(punch, d, vibrato, elasticity),
                 d);
}
Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, &Transform::LocalPosition, &Transform::SetLocalPosition,
                 Vibration::Shake(strength, d, vibrato, randomness, fadeOut), d);
}
Tween ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                 Vibration::Shake(strength, d, vibrato, randomness, fadeOut), d);
}
// strength is in scale units per axis and is added to the start scale, so 0.3 on a scale of 1
// swings around 1.
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, &Transform::LocalScale, &Transform::SetLocalScale,
                 Vibration::Shake(strength, d, vibrato, randomness, fadeOut), d);
}

}  // namespace Engine::Tweens
