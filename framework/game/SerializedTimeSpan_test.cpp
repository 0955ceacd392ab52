/*
 * Checks splitting and rebuilding of time spans with a table of cases covering positive, negative,
 * sub-millisecond and just-under-a-day values.
 */
#include "framework/game/SerializedTimeSpan.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using Game::Scripts::Infrastructure::RootComposition::SerializedTimeSpan;
using Game::Scripts::Infrastructure::RootComposition::TimeSpan;

namespace {
// The explicit cast lets cases be written in any unit, even one that would not convert to TimeSpan
// implicitly.
template <typename D>
TimeSpan Span(D d) {
  return duration_cast<TimeSpan>(d);
}
}  // namespace

TEST(SerializedTimeSpanTest, SplitsIntoSignedComponentsAndRoundTripsToTheMillisecond) {
  const struct {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
    // Differs from span just where there is a part below one millisecond: 1234 microseconds come
    // back as 1 millisecond, and -999 come back as zero, not -1, because division truncates toward
    // zero.
    TimeSpan roundTrip;
  } cases[] = {
      {Span(days(2) + hours(3) + minutes(4) + seconds(5) + milliseconds(6)), 2, 3, 4, 5, 6,
       Span(days(2) + hours(3) + minutes(4) + seconds(5) + milliseconds(6))},
      {Span(-(hours(25) + milliseconds(1500))), -1, -1, 0, -1, -500, Span(-(hours(25) + milliseconds(1500)))},
      {Span(microseconds(1234)), 0, 0, 0, 0, 1, Span(milliseconds(1))},
      {Span(microseconds(-999)), 0, 0, 0, 0, 0, TimeSpan::zero()},
      {Span(hours(23) + minutes(59) + seconds(59) + milliseconds(999)), 0, 23, 59, 59, 999,
       Span(hours(23) + minutes(59) + seconds(59) + milliseconds(999))},
  };
  for (const auto& c : cases) {
    SerializedTimeSpan s(c.span);
    // The tick count printed on failure tells which case broke.
    EXPECT_EQ(s.Days, c.days) << c.span.count();
    EXPECT_EQ(s.Hours, c.hours) << c.span.count();
    EXPECT_EQ(s.Minutes, c.minutes) << c.span.count();
    EXPECT_EQ(s.Seconds, c.seconds) << c.span.count();
    EXPECT_EQ(s.Milliseconds, c.milliseconds) << c.span.count();
    EXPECT_EQ(s.ToTimeSpan(), c.roundTrip) << c.span.count();
  }
}
