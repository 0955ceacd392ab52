#pragma once
// Scalar and vector helpers the game's motion code relies on.
#include "engine/core/MathTypes.h"

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees
float LerpAngle(float a, float b, float t);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
bool Approximately(float a, float b);
float Sign(float f);      // 1 for zero and positive values
int RoundToInt(float f);  // halves go to the even neighbour
int FloorToInt(float f);
int CeilToInt(float f);

}  // namespace Engine::Mathf

namespace Engine::Vector {

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
Vector3 Normalized(Vector3 v);  // zero for tiny vectors
float Distance(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
float Angle(Vector3 from, Vector3 to);  // degrees, 0..180
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);
float Magnitude(Vector2 v);
Vector2 Normalized(Vector2 v);
Vector2 ClampMagnitude(Vector2 v, float maxLength);

}  // namespace Engine::Vector

namespace Engine::Rotation {

// Rotation from Euler degrees: Z first, then X, then Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// Euler degrees in 0..360 of a rotation, inverse of Euler().
Vector3 ToEuler(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
float Angle(Quaternion a, Quaternion b);  // degrees
Quaternion Inverse(Quaternion q);
Quaternion Normalize(Quaternion q);

}  // namespace Engine::Rotation
