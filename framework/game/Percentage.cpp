/*
 * Builds the percent arithmetic from scalar functions that the vector and colour overloads apply
 * to each component. The overloads that answer with a percent reduce a vector to the plain mean of
 * its axes. Darker and Lighter stand apart: they share a clamped amount and leave alpha alone.
 */
#include "framework/game/Percentage.h"

#include <algorithm>

namespace Game::Scripts::Extensions {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// Percent as a fraction held in 0..1: 150 gives 1 and -20 gives 0.
float Amount(float percent) { return std::clamp(percent / 100.0f, 0.0f, 1.0f); }
}  // namespace

float Percentage::GetPercent(float value, float percent) { return value / 100.0f * percent; }
Vector2 Percentage::GetPercent(Vector2 v, float p) { return {GetPercent(v.x, p), GetPercent(v.y, p)}; }
Vector3 Percentage::GetPercent(Vector3 v, float p) {
  return {GetPercent(v.x, p), GetPercent(v.y, p), GetPercent(v.z, p)};
}
// Alpha is scaled like the other channels, here and in the Add and Remove overloads.
Color Percentage::GetPercent(Color c, float p) {
  return {GetPercent(c.r, p), GetPercent(c.g, p), GetPercent(c.b, p), GetPercent(c.a, p)};
}

// The result may change sign: 10 with -150 is 10 + 0.1 * -150 = -5.
float Percentage::AddPercent(float value, float percent) { return value + value / 100.0f * percent; }
Vector2 Percentage::AddPercent(Vector2 v, float p) { return {AddPercent(v.x, p), AddPercent(v.y, p)}; }
Vector3 Percentage::AddPercent(Vector3 v, float p) {
  return {AddPercent(v.x, p), AddPercent(v.y, p), AddPercent(v.z, p)};
}
Color Percentage::AddPercent(Color c, float p) {
  return {AddPercent(c.r, p), AddPercent(c.g, p), AddPercent(c.b, p), AddPercent(c.a, p)};
}

// Does not undo AddPercent, as the percent is taken of the value passed in: 100 plus 50 percent is
// 150, and 150 less 50 percent is 75.
float Percentage::RemovePercent(float value, float percent) { return value - value / 100.0f * percent; }
Vector2 Percentage::RemovePercent(Vector2 v, float p) { return {RemovePercent(v.x, p), RemovePercent(v.y, p)}; }
Vector3 Percentage::RemovePercent(Vector3 v, float p) {
  return {RemovePercent(v.x, p), RemovePercent(v.y, p), RemovePercent(v.z, p)};
}
Color Percentage::RemovePercent(Color c, float p) {
  return {RemovePercent(c.r, p), RemovePercent(c.g, p), RemovePercent(c.b, p), RemovePercent(c.a, p)};
}

// The target comes first: target 200 and current 50 give 50 / 2 = 25.
float Percentage::GetPercentByTarget(float target, float current) { return current / (target / 100.0f); }
float Percentage::GetPercentByTarget(Vector2 target, Vector2 current) {
  return (GetPercentByTarget(target.x, current.x) + GetPercentByTarget(target.y, current.y)) / 2.0f;
}
float Percentage::GetPercentByTarget(Vector3 target, Vector3 current) {
  return (GetPercentByTarget(target.x, current.x) + GetPercentByTarget(target.y, current.y) +
          GetPercentByTarget(target.z, current.z)) /
         3.0f;
}

// From 10 to 20, 15 gives 50 and 30 gives 200; a current short of the start gives a negative
// percent. Descending spans work too, since both differences change sign.
float Percentage::GetPercentBetween(float started, float target, float current) {
  return (current - started) / (target - started) * 100.0f;
}
// Each axis needs a start that differs from its target: an axis at rest gives 0 / 0, and that NaN
// takes over the mean.
float Percentage::GetPercentBetween(Vector2 s, Vector2 t, Vector2 c) {
  return (GetPercentBetween(s.x, t.x, c.x) + GetPercentBetween(s.y, t.y, c.y)) / 2.0f;
}
float Percentage::GetPercentBetween(Vector3 s, Vector3 t, Vector3 c) {
  return (GetPercentBetween(s.x, t.x, c.x) + GetPercentBetween(s.y, t.y, c.y) + GetPercentBetween(s.z, t.z, c.z)) /
         3.0f;
}

Color Percentage::Darker(Color color, float percent) {
  const float keep = 1.0f - Amount(percent);
  return {color.r * keep, color.g * keep, color.b * keep, color.a};
}

// Moves each channel by a share of its gap to 1: 0.4 at 50 percent becomes 0.4 + 0.6 * 0.5 = 0.7.
Color Percentage::Lighter(Color color, float percent) {
  const float t = Amount(percent);
  return {color.r + (1 - color.r) * t, color.g + (1 - color.g) * t, color.b + (1 - color.b) * t, color.a};
}

}  // namespace Game::Scripts::Extensions
