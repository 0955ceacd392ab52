/*
 * Converts between a time span and its five stored fields, going through whole milliseconds.
 */
#include "framework/game/SerializedTimeSpan.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::Infrastructure::RootComposition {

namespace {
using Fields = Engine::StructFields<SerializedTimeSpan>;
// The && chain adds the fields in order and stops at the first Add that returns false.
const bool registered = Fields::Add("Days", &SerializedTimeSpan::Days) &&
                        Fields::Add("Hours", &SerializedTimeSpan::Hours) &&
                        Fields::Add("Minutes", &SerializedTimeSpan::Minutes) &&
                        Fields::Add("Seconds", &SerializedTimeSpan::Seconds) &&
                        Fields::Add("Milliseconds", &SerializedTimeSpan::Milliseconds);
}  // namespace

SerializedTimeSpan::SerializedTimeSpan(TimeSpan timeSpan) {
  using namespace std::chrono;
  // Integer division truncates toward zero, so every component keeps the span's sign.
  const auto ms = duration_cast<milliseconds>(timeSpan).count();
  // Days take no remainder, so they hold everything above 24 hours. For minus 25 hours and 1.5
  // seconds, ms is -90,001,500, which gives -1 day, -1 hour, 0 minutes, -1 second and -500
  // milliseconds.
  Days = static_cast<int>(ms / 86'400'000);
  Hours = static_cast<int>(ms / 3'600'000 % 24);
  Minutes = static_cast<int>(ms / 60'000 % 60);
  Seconds = static_cast<int>(ms / 1000 % 60);
  Milliseconds = static_cast<int>(ms % 1000);
}

// Plain addition, so fields outside their usual range also work: 30 hours count as one day and six
// hours.
TimeSpan SerializedTimeSpan::ToTimeSpan() const {
  using namespace std::chrono;
  return duration_cast<TimeSpan>(days(Days) + hours(Hours) + minutes(Minutes) + seconds(Seconds) +
                                 milliseconds(Milliseconds));
}

}  // namespace Game::Scripts::Infrastructure::RootComposition
