#pragma once
// TimeSpanExtensions: the "minutes:seconds:milliseconds" text of a span ("62:03:045"),
// minutes counted in total, truncated toward zero.
#include <string>

#include "framework/game/TimeSpan.h"

namespace Game::Scripts::Additional::Extensions {

class TimeSpanExtensions {
 public:
  static std::string ToFormattedString(Game::Scripts::Infrastructure::RootComposition::TimeSpan timeSpan);
};

}  // namespace Game::Scripts::Additional::Extensions
