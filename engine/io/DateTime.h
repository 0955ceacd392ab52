#pragma once
// DateTime: a moment as 100-ns ticks since 0001-01-01 00:00:00 with a kind (UTC, local or
// unspecified), the clock form the game stores: tick counts, the 64-bit binary form and the
// round-trip text ("2024-03-05T14:07:09.1234567Z").
//
// The binary form keeps the kind in the top bits: UTC sets bit 62; local stores the moment
// converted to UTC with bit 63 set (so its decimal text is negative); unspecified stores the
// plain ticks. Local time follows the process's time zone (TZ).
//
// Where the clocks go back, an hour of wall-clock times happens twice. A local time made from
// a UTC moment remembers which pass it is (so UTC -> local -> UTC is exact); one made from
// parts or ticks means the earlier pass, the offset in force before the change. A wall-clock
// time the clocks skip reads with the offset before the change, so it lands as far past the
// change as it lies past the skipped hour's start.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31, last tick

  DateTime() = default;  // 0001-01-01, unspecified
  DateTime(std::int64_t ticks, DateTimeKind kind);
  // Out-of-range parts clamp into the calendar; for tests and data, not user input.
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
                            DateTimeKind kind);

  // The wall clock, or the source a test installed.
  static DateTime UtcNow();
  static DateTime Now();
  // Replaces the wall clock with a source of UTC ticks; an empty function restores it.
  // Every runtime's teardown restores it.
  static void SetUtcClock(std::function<std::int64_t()> utcTicks);

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  // Wall-clock arithmetic for local times: the pass through a repeated hour is kept.
  DateTime AddTicks(std::int64_t ticks) const { return DateTime(_ticks + ticks, _kind, _laterPass); }
  DateTime AddSeconds(double seconds) const;

  // Unspecified moments count as local when made universal and as UTC when made local.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t data);

  // "o": yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" (UTC), the local offset "+hh:mm" or nothing.
  std::string ToRoundTripString() const;
  // Reads the round-trip text (1 to 7 fraction digits, or none). "Z" gives UTC, an offset
  // gives local time, neither gives unspecified. false, nothing logged, on anything else.
  [[nodiscard]] static bool TryParseRoundTrip(std::string_view text, DateTime& out);

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind, bool laterPass);
  // The local time of a UTC moment (ticks may lie just before year 1).
  static DateTime LocalAt(std::int64_t utcTicks);
  std::int64_t UtcTicksOfLocal() const;

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  bool _laterPass = false;  // local only: the second pass through an hour the clocks went back over
};

}  // namespace Engine
