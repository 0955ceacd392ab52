/*
 * Splits a float count of seconds into clock parts with fmod and joins them as padded text. The
 * remainder is subtracted before each division, so the quotient is a whole number and rounding in
 * Whole cannot carry into the next unit.
 */
#include "framework/game/TimeExtensions.h"

#include <cmath>

#include "framework/game/FixedDigits.h"

namespace Additions::Extensions {

using Game::Scripts::Additional::FixedDigits;

namespace {

// A whole count of minutes or hours, printed with at least two digits.
std::string Whole(float value) { return FixedDigits(std::llround(value), 2); }
std::string FlooredSeconds(float seconds) { return FixedDigits(static_cast<long long>(std::floor(seconds)), 2); }

}  // namespace

std::string TimeExtensions::SecondsToMinutesSecondsTimeStringFormat(float time) {
  const float s = std::fmod(time, 60.0f);
  const float m = (time - s) / 60.0f;
  return Whole(m) + ":" + FlooredSeconds(s);
}

std::string TimeExtensions::SecondsToHoursMinTimeStringFormat(float time) {
  const float totalMinutes = (time - std::fmod(time, 60.0f)) / 60.0f;
  const float m = std::fmod(totalMinutes, 60.0f);
  const float h = (totalMinutes - m) / 60.0f;
  return Whole(h) + ":" + Whole(m);
}

// For 3725 s: s is 5, totalMinutes 62, m 2 and h 1, which gives "01:02:05".
std::string TimeExtensions::SecondsToFullTimeStringFormat(float time) {
  const float s = std::fmod(time, 60.0f);
  const float totalMinutes = (time - s) / 60.0f;
  const float m = std::fmod(totalMinutes, 60.0f);
  const float h = (totalMinutes - m) / 60.0f;
  return Whole(h) + ":" + Whole(m) + ":" + FlooredSeconds(s);
}

}  // namespace Additions::Extensions
