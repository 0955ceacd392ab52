#pragma once
// RealTimePacer: keeps a run on the virtual clock from running ahead of the real clock while
// it is asked to: a window that someone watches, or a network connection whose peers and
// time-outs live in real time. Told of each frame's end with the run's unscaled game time, it
// sleeps until the real time since pacing began has caught up with the game time since then.
// Pacing starts afresh whenever it is switched on or the game falls behind (a slow frame), so
// free-running frames before are never repaid and late ones never make a burst after.
#include <chrono>
#include <functional>

namespace TowerClimb {

class RealTimePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using SleepUntil = std::function<void(Clock::time_point)>;

  explicit RealTimePacer(SleepUntil sleepUntil);
  void FrameEnded(bool pace, double gameSeconds, Clock::time_point now);

 private:
  SleepUntil _sleepUntil;
  bool _pacing = false;
  double _startGame = 0;
  Clock::time_point _startReal;
};

}  // namespace TowerClimb
