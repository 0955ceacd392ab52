#pragma once
// IntRange: a span of integers in tuning data (spawn counts, id ranges).
namespace Game::Scripts::DataTypes {

struct IntRange {
  using IsDataStruct = void;

  int Min = 0;
  int Max = 0;

  IntRange() = default;
  IntRange(int min, int max) : Min(min), Max(max) {}

  // A shared-generator draw over [Min, Max] by default; lastExclusive leaves Max out. Any
  // ints, the extremes included; Min when the range is empty.
  int GetRandom(bool lastExclusive = false) const;

  bool operator==(const IntRange&) const = default;
};

}  // namespace Game::Scripts::DataTypes
