#pragma once
// FloatRange: a span of floats that tuning data is written in (delays, intervals). Min may
// exceed Max; every member says what it does then. No division is guarded beyond what the
// members state, so a zero-width range gives IEEE results where it is not special-cased.
namespace Game::Scripts::DataTypes {

struct FloatRange {
  using IsDataStruct = void;

  float Min = 0;
  float Max = 0;

  FloatRange() = default;
  FloatRange(float min, float max) : Min(min), Max(max) {}

  // Uniform over [Min, Max], both ends included, from the shared generator.
  float GetRandom() const;
  float GetDistance() const;
  // Min + clamp01(delta) * (Max - Min).
  float Lerp(float delta) const;
  // 0 for an empty range; otherwise the position of value, clamped to 0..1.
  float InverseLerp(float value) const;
  // 1 for an empty range; otherwise clamp(value - Min, 0, Max - Min) / (Max - Min). On a
  // reversed range this gives 1 at or above Min and 0 below it.
  float GetDelta(float value) const;

  bool operator==(const FloatRange&) const = default;
};

}  // namespace Game::Scripts::DataTypes
