/*
 * Keeps a tween's clock: delay, position, cycle count and the playing, complete and active flags.
 * Advance uses up the delay, starts the tween and passes the new time to GotoPosition, which
 * splits the move into Render calls within single cycles and ends in Finish. Jumps such as
 * Complete and Rewind use the same path. Callbacks may kill the tween, so _active is tested again
 * after several of them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

// An empty callback is skipped, and one that throws is logged by kind while the tween carries on.
void InvokeTweenCallback(const TweenCallback& callback, const char* which) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween ") + which + " callback failed: " + DemangledTypeName(typeid(e)) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("tween ") + which + " callback failed with an unknown exception");
  }
}

double TweenCore::TotalPlayTime() const {
  // Infinity means no finite time reaches the end, so an endless tween with a positive duration
  // doesn't finish by itself.
  return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

float TweenCore::Duration(bool includeLoops) const {
  if (!includeLoops) return duration;
  return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

// Counts an endless tween as one cycle, so the result stays finite.
float TweenCore::FullDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

float TweenCore::Elapsed(bool includeLoops) const {
  if (includeLoops) return static_cast<float>(_position);
  // Once complete, the count includes the last cycle, so the subtraction below would give 0
  // instead of a full cycle.
  if (_complete) return duration;
  return static_cast<float>(_position - static_cast<double>(_completedLoops) * duration);
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
  // An endless tween reports progress within its current cycle, since a share of an infinite
  // length means nothing.
  float length = Duration(includeLoops && loops >= 0);
  if (length <= 0) return _complete ? 1.0f : 0.0f;
  return std::clamp(Elapsed(includeLoops && loops >= 0) / length, 0.0f, 1.0f);
}

void TweenCore::Play() {
  if (!_active || _playing) return;
  _playing = true;
  InvokeTweenCallback(callbacks.onPlay, "play");
}

void TweenCore::Pause() {
  if (!_active || !_playing) return;
  _playing = false;
  InvokeTweenCallback(callbacks.onPause, "pause");
}

void TweenCore::Rewind(bool includeDelay) {
  if (!_active) return;
  _playing = false;
  // Must come before the resets, because GotoPosition works out the way back from the old
  // position. _started stays set, so onStart isn't run again.
  if (_initialized && (_position > 0 || _complete)) GotoPosition(0, false);
  _complete = false;
  _completedLoops = 0;
  _position = 0;
  if (includeDelay) _elapsedDelay = 0;
  InvokeTweenCallback(callbacks.onRewind, "rewind");
}

void TweenCore::Restart(bool includeDelay) {
  if (!_active) return;
  Rewind(includeDelay);
  _playing = true;
}

void TweenCore::Complete() {
  if (!_active || _complete || _parent) return;
  // Gives an endless tween an end, that of the current cycle: after 4 finished cycles, loops
  // becomes 5.
  if (loops < 0) loops = _completedLoops + 1;
  _elapsedDelay = delay;
  EnsureStarted(true);
  if (!_active) return;
  GotoPosition(TotalPlayTime(), true);
  if (autoKill && _active && !_parent) Kill(false);
}

void TweenCore::Kill(bool complete) {
  if (!_active) return;
  if (_parent) {
    Log::Warning("a tween inside a sequence is killed with its sequence, not on its own");
    return;
  }
  if (complete) {
    Complete();
    if (!_active) return;
  }
  // Cleared before the hooks run, so a Kill from inside onKill returns at once.
  _active = false;
  OnKilled();
  InvokeTweenCallback(callbacks.onKill, "kill");
}

void TweenCore::EnsureStarted(bool runCallbacks) {
  if (!_initialized) {
    _initialized = true;
    Startup();
  }
  if (!_started) {
    _started = true;
    if (runCallbacks) InvokeTweenCallback(callbacks.onStart, "start");
  }
}

void TweenCore::Advance(float deltaTime) {
  if (!_active || !_playing || _complete) return;
  if (_elapsedDelay < delay) {
    _elapsedDelay += deltaTime;
    if (_elapsedDelay < delay) return;
    // Time left over from the delay is played: with a 0.2 s delay and 0.125 s frames, the second
    // frame plays 0.05 s.
    deltaTime = _elapsedDelay - delay;
    _elapsedDelay = delay;
  }
  EnsureStarted(true);
  if (!_active) return;
  GotoPosition(_position + deltaTime, true);
  if (_complete && autoKill && _active && !_parent) Kill(false);
}

// time counts from the start of the delay. A time inside the delay puts a moved tween back at its
// start and clears its progress.
void TweenCore::GotoFull(double time, bool runCallbacks) {
  if (time < delay) {
    if (_initialized && (_position > 0 || _complete)) GotoPosition(0, runCallbacks);
    _complete = false;
    _completedLoops = 0;
    _position = 0;
    _elapsedDelay = static_cast<float>(std::max(time, 0.0));
    return;
  }
  _elapsedDelay = delay;
  EnsureStarted(runCallbacks);
  GotoPosition(time - delay, runCallbacks);
}

void TweenCore::GotoPosition(double to, bool runCallbacks) {
  if (!_initialized) {
    _initialized = true;
    Startup();
  }
  const float d = duration;
  const int lastLoop = std::max(loops, 1) - 1;
  bool ends = d <= 0 || to >= TotalPlayTime();
  if (ends) to = d <= 0 ? 0 : TotalPlayTime();
  if (_complete && ends) return;

  // The end is the last cycle at full length. Dividing would give 3 / 1 = 3 for three 1 s cycles,
  // a fourth cycle at 0.
  int newLoop = lastLoop;
  float newPos = d > 0 ? d : 0;
  if (!ends) {
    newLoop = static_cast<int>(std::floor(to / d));
    newPos = static_cast<float>(to - static_cast<double>(newLoop) * d);
  }
  int curLoop = _complete ? lastLoop : _completedLoops;
  float curPos = _complete ? d : static_cast<float>(_position - static_cast<double>(_completedLoops) * d);

  if (to >= _position && !_complete) {
    // Each cycle passed is rendered to its end. From 0.75 to 2.25 with 1 s cycles: cycle 0 from
    // 0.75 to 1, cycle 1 in full, then cycle 2 to 0.25.
    while (curLoop < newLoop) {
      Render(curLoop, curPos, d, runCallbacks);
      _completedLoops = ++curLoop;
      curPos = 0;
      if (runCallbacks) InvokeTweenCallback(callbacks.onStepComplete, "step-complete");
      if (!_active) return;
    }
    Render(newLoop, curPos, newPos, runCallbacks);
  } else {
    _complete = false;
    if (curLoop == newLoop) {
      Render(newLoop, curPos, newPos, runCallbacks);
    } else {
      // Going back skips the cycles between: from 2.25 to 0.5, cycle 2 returns to 0, then cycle 0
      // goes from 1 to 0.5. No step callbacks run.
      Render(curLoop, curPos, 0, runCallbacks);
      Render(newLoop, d, newPos, runCallbacks);
    }
    _completedLoops = newLoop;
  }
  _position = to;
  if (runCallbacks) InvokeTweenCallback(callbacks.onUpdate, "update");
  if (ends && _active) Finish(runCallbacks);
}

void TweenCore::Finish(bool runCallbacks) {
  // Set before the callbacks, so they see the tween as complete. The last cycle's step callback
  // runs here because the loop in GotoPosition stops before it.
  _completedLoops = std::max(loops, 1);
  _complete = true;
  if (!runCallbacks) return;
  InvokeTweenCallback(callbacks.onStepComplete, "step-complete");
  InvokeTweenCallback(callbacks.onComplete, "complete");
}

}  // namespace Engine
