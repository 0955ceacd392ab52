/*
 * Compares a typed code with the configured one and turns repeated misses into growing lock times
 * on the caller's clock.
 */
#include "game/diagnostics/AccessCodeCheck.h"

#include <algorithm>
#include <cmath>

namespace Game::Scripts::Diagnostics {

AccessCodeCheck::Result AccessCodeCheck::Try(const std::string& typed, double now) {
  if (_code.empty()) return Result::NoCode;
  if (LockedFor(now) > 0) return Result::Locked;
  if (typed == _code) {
    _wrongTries = 0;
    return Result::Accepted;
  }
  ++_wrongTries;
  // The third miss gives 30 * 2^0 = 30 s, the fourth 60 s, the fifth 120 s.
  if (_wrongTries >= kFreeTries) _lockedUntil = now + kFirstLockSeconds * std::pow(2.0, _wrongTries - kFreeTries);
  return Result::Wrong;
}

double AccessCodeCheck::LockedFor(double now) const { return std::max(0.0, _lockedUntil - now); }

}  // namespace Game::Scripts::Diagnostics
