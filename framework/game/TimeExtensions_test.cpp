/*
 * Runs the three clock formats over one table of times, from zero to 100 hours, with values just
 * below a full minute and a full hour.
 */
#include "framework/game/TimeExtensions.h"

#include <gtest/gtest.h>

using Additions::Extensions::TimeExtensions;

TEST(TimeExtensionsTest, ClockTextsFloorSecondsAndNeverShowSixty) {
  const struct {
    float seconds;
    const char* minutesSeconds;
    const char* hoursMinutes;
    const char* full;
  } cases[] = {
      {0, "00:00", "00:00", "00:00:00"},          {0.6f, "00:00", "00:00", "00:00:00"},
      {59.6f, "00:59", "00:00", "00:00:59"},      {59.99f, "00:59", "00:00", "00:00:59"},
      {60, "01:00", "00:01", "00:01:00"},         {125.4f, "02:05", "00:02", "00:02:05"},
      {3599.7f, "59:59", "00:59", "00:59:59"},    {3725, "62:05", "01:02", "01:02:05"},
      {360000, "6000:00", "100:00", "100:00:00"},
  };
  // The time is streamed into the failure message to name the row. For example, 3599.7 must stay
  // "59:59" and not round up to "60:00".
  for (const auto& c : cases) {
    EXPECT_EQ(TimeExtensions::SecondsToMinutesSecondsTimeStringFormat(c.seconds), c.minutesSeconds) << c.seconds;
    EXPECT_EQ(TimeExtensions::SecondsToHoursMinTimeStringFormat(c.seconds), c.hoursMinutes) << c.seconds;
    EXPECT_EQ(TimeExtensions::SecondsToFullTimeStringFormat(c.seconds), c.full) << c.seconds;
  }
}
