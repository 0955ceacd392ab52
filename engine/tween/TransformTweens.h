#pragma once
// Tween shortcuts for transforms. Each targets the transform (Tweens::Kill(transform) stops
// them; they stop by themselves once it is destroyed) and reads its start value when it
// starts. Axis moves and scales change one component and leave the others to other tweens.
//
// Rotations by Euler angles (degrees):
//   Fast           the shortest way to the end rotation (no turn above 180° per axis)
//   FastBeyond360  the full difference between the current angles and the end angles, so
//                  (0, 0, -360) from zero turns once clockwise; used for spins
//   WorldAxisAdd / LocalAxisAdd   turn by the given angles about world or local axes,
//                  adding to other rotation tweens
// Blendable moves and scales add their change each update, so several of them on one
// transform combine. Punches and shakes (Vibration.h) return to the start value.
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

namespace Tweens {

Tween Move(Transform* transform, Vector3 end, float duration);
Tween MoveX(Transform* transform, float end, float duration);
Tween MoveY(Transform* transform, float end, float duration);
Tween MoveZ(Transform* transform, float end, float duration);
Tween LocalMove(Transform* transform, Vector3 end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);
Tween LocalMoveZ(Transform* transform, float end, float duration);
Tween BlendableMoveBy(Transform* transform, Vector3 by, float duration);
Tween BlendableLocalMoveBy(Transform* transform, Vector3 by, float duration);

Tween Scale(Transform* transform, Vector3 end, float duration);
Tween Scale(Transform* transform, float end, float duration);
Tween ScaleX(Transform* transform, float end, float duration);
Tween ScaleY(Transform* transform, float end, float duration);
Tween ScaleZ(Transform* transform, float end, float duration);
Tween BlendableScaleBy(Transform* transform, Vector3 by, float duration);

Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* transform, Quaternion end, float duration);
Tween LocalRotateQuaternion(Transform* transform, Quaternion end, float duration);

// vibrato: swings per second; elasticity 0..1: how far each swing goes back past the start.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

}  // namespace Tweens
}  // namespace Engine
