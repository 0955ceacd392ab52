#pragma once
// TimeTrackCompletedSignal: a named cooldown ran out. Subscribers compare the name
// themselves, and one expiry may be signalled more than once.
#include <string>
#include <utility>

namespace Game::Scripts::Infrastructure::Signals {

struct TimeTrackCompletedSignal {
  explicit TimeTrackCompletedSignal(std::string timerName) : TimerName(std::move(timerName)) {}
  std::string TimerName;
};

}  // namespace Game::Scripts::Infrastructure::Signals
