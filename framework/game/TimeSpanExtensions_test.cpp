/*
 * Compares formatted spans with fixed texts, including zero, a span over a day and a negative one.
 */
#include "framework/game/TimeSpanExtensions.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using Game::Scripts::Additional::Extensions::TimeSpanExtensions;
using Game::Scripts::Infrastructure::RootComposition::TimeSpan;

// The last row is -62003 ms: division gives -1 minute, and the remainders are -2 and -3. The third
// drops 999 microseconds instead of rounding up to a minute.
TEST(TimeSpanExtensionsTest, TotalMinutesSecondsAndMilliseconds) {
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {duration_cast<TimeSpan>(hours(1) + minutes(2) + seconds(3) + milliseconds(45)), "62:03:045"},
      {TimeSpan::zero(), "00:00:000"},
      {duration_cast<TimeSpan>(seconds(59) + milliseconds(999) + microseconds(999)), "00:59:999"},
      {duration_cast<TimeSpan>(hours(48)), "2880:00:000"},
      {duration_cast<TimeSpan>(-(minutes(1) + seconds(2) + milliseconds(3))), "-01:-02:-003"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeSpanExtensions::ToFormattedString(c.span), c.text) << c.span.count();
}
