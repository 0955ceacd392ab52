/*
 * Turns a tick span into minutes, seconds and milliseconds text by integer division.
 */
#include "framework/game/TimeSpanExtensions.h"

#include <chrono>

#include "framework/game/FixedDigits.h"

namespace Game::Scripts::Additional::Extensions {

std::string TimeSpanExtensions::ToFormattedString(Game::Scripts::Infrastructure::RootComposition::TimeSpan timeSpan) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(timeSpan).count();
  const auto totalMinutes = static_cast<int>(ms / 60'000);
  // Remainders keep the sign of ms, so a negative span has a minus in each nonzero part.
  return FixedDigits(totalMinutes, 2) + ":" + FixedDigits(ms / 1000 % 60, 2) + ":" + FixedDigits(ms % 1000, 3);
}

}  // namespace Game::Scripts::Additional::Extensions
