#pragma once
// AccessCodeCheck: the code that guards the hidden diagnostics menu (and with it clearing
// the player's data). The code comes from the build's settings; without one nothing opens.
// Wrong tries are throttled: after a few free ones each wrong try locks the gate for a while,
// twice as long every time, so the four digits cannot be walked through by hand.
#include <string>

namespace Game::Scripts::Diagnostics {

class AccessCodeCheck {
 public:
  enum class Result { Accepted, Wrong, Locked, NoCode };

  static constexpr int kFreeTries = 3;
  static constexpr double kFirstLockSeconds = 30;

  explicit AccessCodeCheck(std::string code) : _code(std::move(code)) {}

  // `now`: unscaled seconds, so a paused game cannot stop the lock from running out.
  Result Try(const std::string& typed, double now);
  // Seconds until the next try is heard (0 when it is heard now).
  double LockedFor(double now) const;

 private:
  std::string _code;
  int _wrongTries = 0;
  double _lockedUntil = 0;
};

}  // namespace Game::Scripts::Diagnostics
