/*
 * Checks tick counting, zone conversion, text and binary round trips, and the replaceable clock.
 * Two fixtures set the process's time zone for the length of a test, since local results depend on
 * it: one uses a self-contained rule, the other Berlin from the zone database, for the days the
 * clocks change. Most cases are tables run through several conversions, and DateTime equality
 * compares ticks, kind and the remembered pass together, so a lost flag fails a test as surely as
 * a wrong hour.
 */
#include "engine/io/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/testing/ScopedTimeZone.h"

namespace Engine {

// Failures show the moment as text.
void PrintTo(const DateTime& value, std::ostream* out) { *out << value.ToRoundTripString(); }

namespace {

using Testing::ScopedTimeZone;

// One winter and one summer moment, so that the two offsets, +1 h and +2 h, are both exercised.
constexpr std::int64_t kJan2 = 638397614450000000;   // 2024-01-02 03:04:05
constexpr std::int64_t kJul15 = 638566416000000000;  // 2024-07-15 12:00:00
constexpr std::int64_t kHour = 3600 * DateTime::TicksPerSecond;

// Central European time by a POSIX rule, so no zone database is needed: +1 h, +2 h in summer.
class DateTimeTest : public ::testing::Test {
 private:
  // In a POSIX rule the sign counts west of UTC, so CET-1 is one hour ahead. Summer time runs from
  // the last Sunday in March to the last Sunday in October, ending at 03:00.
  ScopedTimeZone _zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::FromParts(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc).Ticks(), kJan2);
  // The last second of a leap day, which the March-based year arithmetic places at the very end of
  // its year.
  EXPECT_EQ(DateTime::FromParts(2024, 2, 29, 23, 59, 59, 0, DateTimeKind::Utc).Ticks(), 638448479990000000);
  EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), 0);
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9999999, DateTimeKind::Utc).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, LocalAndUniversalFollowTheZoneAndItsSummerTime) {
  const DateTime winter(kJan2, DateTimeKind::Utc), summer(kJul15, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime().Ticks(), kJan2 + kHour);
  EXPECT_EQ(summer.ToLocalTime().Ticks(), kJul15 + 2 * kHour);
  EXPECT_EQ(winter.ToLocalTime().ToUniversalTime(), winter);
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
  // An unspecified moment is read as local, so the winter hour is taken off.
  EXPECT_EQ(DateTime(kJan2, DateTimeKind::Unspecified).ToUniversalTime().Ticks(), kJan2 - kHour);
}

TEST_F(DateTimeTest, RoundTripTextOfEachKind) {
  struct Case {
    DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {DateTime(kJan2 + 1234567, DateTimeKind::Utc), "2024-01-02T03:04:05.1234567Z"},
      {DateTime(kJan2, DateTimeKind::Unspecified), "2024-01-02T03:04:05.0000000"},
      {DateTime(kJan2, DateTimeKind::Local), "2024-01-02T03:04:05.0000000+01:00"},
      {DateTime(kJul15, DateTimeKind::Local), "2024-07-15T12:00:00.0000000+02:00"},
      {DateTime(0, DateTimeKind::Utc), "0001-01-01T00:00:00.0000000Z"},
  };
  // Runs both directions, so the text and the value must each produce the other.
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToRoundTripString(), c.text);
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, back)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
  }
}

TEST_F(DateTimeTest, ParsingAcceptsShortFractionsAndOffsetsAndRefusesTheRest) {
  DateTime value;
  ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-01-02T03:04:05.5Z", value));
  // The single digit is scaled to seven places: .5 s is 5000000 ticks.
  EXPECT_EQ(value, DateTime(kJan2 + 5000000, DateTimeKind::Utc));
  ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-01-02T03:04:05Z", value));
  EXPECT_EQ(value, DateTime(kJan2, DateTimeKind::Utc));
  // Another zone's offset reads as this zone's local time of the same moment.
  ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-01-02T03:04:05.0000000-05:00", value));
  EXPECT_EQ(value.Kind(), DateTimeKind::Local);
  // 03:04:05 at -05:00 is 08:04:05 UTC, five hours after kJan2.
  EXPECT_EQ(value.ToUniversalTime(), DateTime(kJan2 + 5 * kHour, DateTimeKind::Utc));

  // Covers wrong lengths and separators, a 29 February outside a leap year, hour 24, a point
  // without digits, an eighth fraction digit, an offset over 14 hours and trailing text.
  const char* refused[] = {
      "",
      "2024-01-02",
      "2024-01-02 03:04:05Z",
      "2024-13-02T03:04:05Z",
      "2023-02-29T03:04:05Z",
      "2024-01-02T24:00:00Z",
      "2024-01-02T03:04:05.Z",
      "2024-01-02T03:04:05.12345678Z",
      "2024-01-02T03:04:05ZZ",
      "2024-01-02T03:04:05+1:00",
      "2024-01-02T03:04:05+15:00",
      "2024-01-02T03:04:05 trailing",
      "20x4-01-02T03:04:05Z",
  };
  for (const char* text : refused) {
    // A recognizable value, to show that a refused text leaves the output as it was.
    DateTime untouched(42, DateTimeKind::Utc);
    EXPECT_FALSE(DateTime::TryParseRoundTrip(text, untouched)) << text;
    EXPECT_EQ(untouched, DateTime(42, DateTimeKind::Utc)) << text;
  }
}

TEST_F(DateTimeTest, BinaryFormKeepsKindAndMarksLocalTimeNegative) {
  const DateTime utc(kJan2, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  // Adding the minimum, -2^63, to a value below 2^63 has the same effect as setting bit 63.
  EXPECT_EQ(local.ToBinary(), kJan2 + std::numeric_limits<std::int64_t>::min());  // UTC ticks minus 2^63
  EXPECT_LT(local.ToBinary(), 0);
  EXPECT_EQ(std::to_string(local.ToBinary()), "-8584974422404775808");
  // Bit 62 set: kJan2 + 4611686018427387904.
  EXPECT_EQ(utc.ToBinary(), 5250083632877387904);
  EXPECT_EQ(DateTime(kJan2, DateTimeKind::Unspecified).ToBinary(), kJan2);

  // The last value is local midnight of year 1, whose UTC lies an hour before tick 0, so it
  // exercises the shift by 2^62 in ToBinary and FromBinary.
  for (const DateTime& value : {local, utc, DateTime(kJan2, DateTimeKind::Unspecified),
                                DateTime(kJul15, DateTimeKind::Local), DateTime(0, DateTimeKind::Local)}) {
    EXPECT_EQ(DateTime::FromBinary(value.ToBinary()), value) << value.ToRoundTripString();
  }
}

TEST_F(DateTimeTest, InstalledClockDrivesNowUntilTheRuntimeEnds) {
  {
    // Lives in its own block because its teardown is what must remove the installed clock.
    Runtime runtime;
    DateTime::SetUtcClock([] { return kJan2; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(kJan2, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), DateTime(kJan2 + kHour, DateTimeKind::Local));
  }
  // The real time is later than January 2024, so a value above kJan2 cannot come from the
  // installed source.
  EXPECT_GT(DateTime::UtcNow().Ticks(), kJan2) << "the wall clock is back after teardown";
}

// Berlin from the zone database. In 2024 its clocks went forward at 01:00 UTC on 31 March
// (02:00 became 03:00) and back at 01:00 UTC on 27 October (03:00 became 02:00 again).
class DateTimeBerlinTest : public ::testing::Test {
 protected:
  // Stops the test here with a clear message, before any offset is compared without the zone's
  // data.
  void SetUp() override { ASSERT_TRUE(ScopedTimeZone::Exists("Europe/Berlin")) << "the tzdata package is missing"; }

 private:
  ScopedTimeZone _zone{"Europe/Berlin"};
};

DateTime Utc(int month, int day, int hour, int minute, int second = 0) {
  return DateTime::FromParts(2024, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

TEST_F(DateTimeBerlinTest, EveryUtcMomentAroundBothChangesShowsItsOwnOffsetAndComesBackExactly) {
  struct Case {
    DateTime utc;
    const char* local;
  };
  // The rows step across each change. 00:30 and 01:30 UTC on 27 October both show 02:30, and the
  // offset in the text is what tells them apart.
  const Case cases[] = {
      {Utc(3, 31, 0, 30), "2024-03-31T01:30:00.0000000+01:00"},
      {Utc(3, 31, 0, 59, 59), "2024-03-31T01:59:59.0000000+01:00"},
      {Utc(3, 31, 1, 0), "2024-03-31T03:00:00.0000000+02:00"},
      {Utc(3, 31, 1, 30), "2024-03-31T03:30:00.0000000+02:00"},
      {Utc(10, 26, 23, 30), "2024-10-27T01:30:00.0000000+02:00"},
      {Utc(10, 27, 0, 0), "2024-10-27T02:00:00.0000000+02:00"},  // the repeated hour, first pass
      {Utc(10, 27, 0, 30), "2024-10-27T02:30:00.0000000+02:00"},
      {Utc(10, 27, 0, 59, 59), "2024-10-27T02:59:59.0000000+02:00"},
      {Utc(10, 27, 1, 0), "2024-10-27T02:00:00.0000000+01:00"},  // and the second pass
      {Utc(10, 27, 1, 30), "2024-10-27T02:30:00.0000000+01:00"},
      {Utc(10, 27, 2, 0), "2024-10-27T03:00:00.0000000+01:00"},
  };
  for (const auto& c : cases) {
    const DateTime local = c.utc.ToLocalTime();
    EXPECT_EQ(local.ToRoundTripString(), c.local) << c.utc.ToRoundTripString();
    // Exact because ToLocalTime stored the pass; ticks alone would bring both 02:30 readings back
    // as 00:30 UTC.
    EXPECT_EQ(local.ToUniversalTime(), c.utc) << c.local;
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local) << c.local;
    // The binary form holds UTC, so the pass is worked out again on reading instead of being
    // stored.
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).ToUniversalTime(), c.utc) << c.local;
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(c.local, parsed)) << c.local;
    // Here the pass comes from the written offset: 02:30+02:00 is 00:30 UTC and 02:30+01:00 is
    // 01:30 UTC.
    EXPECT_EQ(parsed.ToUniversalTime(), c.utc) << c.local;
  }
}

TEST_F(DateTimeBerlinTest, WallClockTimesTakeTheEarlierOffsetWhereTheyRepeatAndTheOneBeforeWhereSkipped) {
  struct Case {
    int month, day, hour, minute;
    DateTime utc;
    // Marks a wall-clock time that does not exist that day, so converting it to UTC and back
    // cannot return it.
    bool skipped;
  };
  // No flag is set on times made from parts, so 02:30 on 27 October means the first pass, 00:30
  // UTC. By 03:00 the hour is over and +01:00 applies, giving 02:00 UTC.
  const Case cases[] = {
      {3, 31, 1, 30, Utc(3, 31, 0, 30), false}, {3, 31, 2, 30, Utc(3, 31, 1, 30), true},  // shows as 03:30
      {3, 31, 3, 30, Utc(3, 31, 1, 30), false}, {10, 27, 1, 30, Utc(10, 26, 23, 30), false},
      {10, 27, 2, 0, Utc(10, 27, 0, 0), false}, {10, 27, 2, 30, Utc(10, 27, 0, 30), false},
      {10, 27, 3, 0, Utc(10, 27, 2, 0), false}, {10, 27, 3, 30, Utc(10, 27, 2, 30), false},
  };
  for (const auto& c : cases) {
    // Both kinds must give the same UTC moment, as an unspecified time is converted like a local
    // one.
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
      const DateTime wall = DateTime::FromParts(2024, c.month, c.day, c.hour, c.minute, 0, 0, kind);
      const std::string what = wall.ToRoundTripString();
      EXPECT_EQ(wall.ToUniversalTime(), c.utc) << what;
      // Unspecified times are left out because the way back yields kind Local, which would not
      // compare equal. The skipped 02:30 returns as 03:30.
      if (kind == DateTimeKind::Local && !c.skipped) {
        EXPECT_EQ(wall.ToUniversalTime().ToLocalTime(), wall) << what;
        EXPECT_EQ(DateTime::FromBinary(wall.ToBinary()), wall) << what;
      }
    }
  }
}

}  // namespace
}  // namespace Engine
