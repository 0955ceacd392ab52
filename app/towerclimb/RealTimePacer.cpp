/*
 * Derives each frame's real deadline from a start pair of game and real time, then sleeps until it
 * or, once it has passed, takes a new pair.
 */
#include "RealTimePacer.h"

namespace TowerClimb {

RealTimePacer::RealTimePacer(SleepUntil sleepUntil) : _sleepUntil(std::move(sleepUntil)) {}

void RealTimePacer::FrameEnded(bool pace, double gameSeconds, Clock::time_point now) {
  if (!pace) {
    _pacing = false;
    return;
  }
  // With a start at 5.5 s and 20 ms, a frame at 6.0 s is due at 520 ms.
  const auto due = _startReal +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(gameSeconds - _startGame));
  if (!_pacing || due <= now) {
    _pacing = true;
    _startGame = gameSeconds;
    _startReal = now;
    return;
  }
  _sleepUntil(due);
}

}  // namespace TowerClimb
