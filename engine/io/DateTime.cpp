/*
 * Converts 100-ns ticks to and from calendar dates, local wall-clock time, a 64-bit integer and
 * round-trip text. Local times become UTC through LocalToUtc, where _laterPass settles an hour
 * that occurs twice; LocalAt goes the other way and works that flag out. The binary form of a
 * local time and text with an offset are both reduced to UTC and rebuilt by LocalAt, so they
 * recover the pass too. UtcNow reads a replaceable clock shared by the whole process and guarded
 * by a mutex.
 */
#include "engine/io/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::uint64_t kUtcMask = 0x4000000000000000ull;
// The low 62 bits hold the ticks. MaxTicks, about 3.16e18, is below 2^62, about 4.61e18, so a
// valid tick count leaves both kind bits clear.
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
// 719162 days from 0001-01-01 to 1970-01-01; the civil-date helpers count from the latter, ticks
// from the former.
constexpr std::int64_t kUnixEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

struct Civil {
  int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (after H. Hinnant's method).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years start in March here, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  // Eras are 400 years, or 146097 days, long. Subtracting 399 first makes the division round down
  // for negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  // Day within the March-based year, from 0: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Moves day 0 from 0000-03-01 to 1970-01-01. For that date era is 4 and doe is 135080, and
  // 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  // Takes out the leap days before dividing. The last day of an era, 146096, becomes 145999 and
  // gives year 399, not 400.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March = 0 to February = 11. Day 31 gives 157 / 153 = 1, which is April, and the
  // next line makes it the 1st.
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must be 1 to 12, as it indexes the table; callers clamp or check it first.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds down where plain division rounds toward zero: one tick before 1970 falls in second -1,
// not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The local zone's offset from UTC, in ticks, at a UTC moment.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>(
      FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
  std::tm local{};
  // If the conversion fails, local time is taken to equal UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// Local ticks to UTC ticks. The zone's offsets a day either side are the candidates, and one
// fits when the moment it gives shows that offset: both fit in an hour the clocks went back
// over (the earlier pass unless laterPass), neither in an hour they skipped (which then reads
// with the offset before the change).
std::int64_t LocalToUtc(std::int64_t localTicks, bool laterPass) {
  // The local ticks are passed as if they were UTC; the day's distance outweighs the error, which
  // is the zone's offset.
  const std::int64_t before = LocalOffsetAtUtc(localTicks - DateTime::TicksPerDay);
  const std::int64_t after = LocalOffsetAtUtc(localTicks + DateTime::TicksPerDay);
  // In Berlin, 02:30 on 27 October 2024 gives 00:30 and 01:30 UTC, and both fit. The skipped 02:30
  // on 31 March gives 01:30 and 00:30 UTC, neither fits, and 01:30 is returned.
  const std::int64_t earlier = localTicks - before, later = localTicks - after;
  const bool earlierFits = LocalOffsetAtUtc(earlier) == before;
  const bool laterFits = LocalOffsetAtUtc(later) == after;
  if (earlierFits && laterFits) return laterPass ? later : earlier;
  return laterFits ? later : earlier;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

struct ClockOverride {
  std::mutex mutex;
  std::function<std::int64_t()> utcTicks;
};

ClockOverride& Clock() {
  static ClockOverride clock;
  return clock;
}

// Pads with zeros but does not cut longer values. The value must not be negative: -5 at width 4
// would give "00-5".
void AppendDigits(std::string& text, std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) text.append(width - digits.size(), '0');
  text += digits;
}

// Takes exactly width ASCII digits, with no sign or blank. On failure out may hold part of the
// number.
bool ReadNumber(std::string_view text, std::size_t at, int width, int& out) {
  if (at + width > text.size()) return false;
  out = 0;
  for (int i = 0; i < width; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ClampTicks(ticks)), _kind(kind) {}

// The flag is dropped for other kinds, so it cannot make two equal UTC or unspecified moments
// compare unequal.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, bool laterPass)
    : _ticks(ClampTicks(ticks)), _kind(kind), _laterPass(kind == DateTimeKind::Local && laterPass) {}

DateTime DateTime::LocalAt(std::int64_t utcTicks) {
  const std::int64_t local = utcTicks + LocalOffsetAtUtc(utcTicks);
  // If the earlier reading does not lead back to this moment, it is the second pass. 01:30 UTC on
  // 27 October 2024 shows as 02:30 in Berlin, which reads back as 00:30, so the flag is set.
  return DateTime(local, DateTimeKind::Local, LocalToUtc(local, false) != utcTicks);
}

std::int64_t DateTime::UtcTicksOfLocal() const { return LocalToUtc(_ticks, _laterPass); }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
                             DateTimeKind kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Clamped last, because the limit depends on the final year and month: 31 February 2023 becomes
  // the 28th.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
  const std::int64_t seconds = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
  return DateTime(days * TicksPerDay + seconds * TicksPerSecond + fractionTicks, kind);
}

DateTime DateTime::UtcNow() {
  {
    auto& clock = Clock();
    std::lock_guard lock(clock.mutex);
    // The source runs with the mutex held, so it must not call UtcNow or SetUtcClock itself.
    if (clock.utcTicks) return DateTime(clock.utcTicks(), DateTimeKind::Utc);
  }
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetUtcClock(std::function<std::int64_t()> utcTicks) {
  static std::once_flag registered;
  // Registered once, before the lock is taken. The hook calls SetUtcClock again, but by then
  // call_once has finished and is passed over.
  std::call_once(registered, [] { Runtime::AddResetHook([] { SetUtcClock({}); }); });
  auto& clock = Clock();
  std::lock_guard lock(clock.mutex);
  clock.utcTicks = std::move(utcTicks);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest tick, so a product just under a whole tick does not lose it.
  return AddTicks(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return DateTime(UtcTicksOfLocal(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return LocalAt(_ticks);
}

std::int64_t DateTime::ToBinary() const {
  switch (_kind) {
    case DateTimeKind::Local: {
      // Not taken from ToUniversalTime, whose constructor would clamp a UTC value before year 1 to
      // 0.
      std::int64_t utc = UtcTicksOfLocal();
      if (utc < 0) utc += kTicksCeiling;  // a local moment just after year 1 whose UTC is before it
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
    }
    case DateTimeKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | kUtcMask);
    case DateTimeKind::Unspecified: return _ticks;
  }
  return _ticks;
}

DateTime DateTime::FromBinary(std::int64_t data) {
  const auto bits = static_cast<std::uint64_t>(data);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (bits & kLocalMask) {
    // Undoes the shift made in ToBinary. Values this close to 2^62 lie far above MaxTicks, so they
    // can only be negative UTC ticks.
    if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
    return LocalAt(ticks);
  }
  return DateTime(ticks, (bits & kUtcMask) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToRoundTripString() const {
  const std::int64_t days = _ticks / TicksPerDay;
  const std::int64_t inDay = _ticks % TicksPerDay;
  const Civil date = CivilFromDays(days - kUnixEpochDays);
  const std::int64_t seconds = inDay / TicksPerSecond;
  std::string text;
  AppendDigits(text, date.year, 4);
  text += '-';
  AppendDigits(text, date.month, 2);
  text += '-';
  AppendDigits(text, date.day, 2);
  text += 'T';
  AppendDigits(text, seconds / 3600, 2);
  text += ':';
  AppendDigits(text, seconds / 60 % 60, 2);
  text += ':';
  AppendDigits(text, seconds % 60, 2);
  text += '.';
  AppendDigits(text, inDay % TicksPerSecond, 7);
  if (_kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (_kind == DateTimeKind::Local) {
    // Wall clock minus UTC. The sign is written from the total, since an offset such as -00:30
    // would lose it in the hours.
    const std::int64_t offsetMinutes = (_ticks - UtcTicksOfLocal()) / (TicksPerSecond * 60);
    text += offsetMinutes < 0 ? '-' : '+';
    AppendDigits(text, std::abs(offsetMinutes) / 60, 2);
    text += ':';
    AppendDigits(text, std::abs(offsetMinutes) % 60, 2);
  }
  return text;
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out) {
  int year, month, day, hour, minute, second;
  // The length check comes first: 19 characters reach through the seconds, so the fixed positions
  // read here exist.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return false;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
    return false;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    int digits = 0;
    // Stops after seven digits; an eighth is left in the text and refused by the offset check.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
      fraction = fraction * 10 + (text[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0) return false;
    // Scales to ticks: ".5" reads as 5 and becomes 5000000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  const DateTime plain = FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified);
  if (at == text.size()) {
    out = plain;
    return true;
  }
  if (text[at] == 'Z' && at + 1 == text.size()) {
    out = DateTime(plain._ticks, DateTimeKind::Utc);
    return true;
  }
  int offsetHours, offsetMinutes;
  // The length is tested before text[at + 3] is read.
  if ((text[at] != '+' && text[at] != '-') || text.size() != at + 6 || text[at + 3] != ':' ||
      !ReadNumber(text, at + 1, 2, offsetHours) || !ReadNumber(text, at + 4, 2, offsetMinutes) || offsetHours > 14 ||
      offsetMinutes > 59)
    return false;
  const std::int64_t offset = (std::int64_t{offsetHours} * 60 + offsetMinutes) * 60 * TicksPerSecond;
  // A zone behind UTC is added back: 03:04:05-05:00 is 08:04:05 UTC.
  const std::int64_t utc = plain._ticks - (text[at] == '-' ? -offset : offset);
  out = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
  return true;
}

}  // namespace Engine
