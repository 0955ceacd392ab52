#pragma once
// SerializedTimeSpan: a time span split into fields that data files can hold. Each field
// carries the span's sign; the round trip drops everything finer than a millisecond.
#include "framework/game/TimeSpan.h"

namespace Game::Scripts::Infrastructure::RootComposition {

class SerializedTimeSpan {
 public:
  using IsDataStruct = void;

  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int Milliseconds = 0;

  SerializedTimeSpan() = default;
  explicit SerializedTimeSpan(TimeSpan timeSpan);
  TimeSpan ToTimeSpan() const;

  bool operator==(const SerializedTimeSpan&) const = default;
};

}  // namespace Game::Scripts::Infrastructure::RootComposition
