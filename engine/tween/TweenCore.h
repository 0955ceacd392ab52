#pragma once
// TweenCore: the timeline every tween and sequence shares, behind the Tween and Sequence
// handles. Internal to the tween module; use Tween.h, Sequence.h and Tweens.h.
//
// Time: a tween waits out its delay, then plays `loops` cycles of `duration` seconds (-1:
// endless). Restart cycles begin again from the start value, Yoyo cycles run every other
// cycle backwards, Incremental cycles add the change once more per cycle. Start values are
// read when the tween starts after its delay, so a tween made now follows what happens to
// its target meanwhile. Callbacks in order within one update: start (once, when first
// started), update, step-complete per finished cycle, complete; kill when killed.
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallbacks.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  // --- settings ---
  float delay = 0;
  float duration = 0;  // seconds; units per second while speed based, until the tween starts
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseCurve customEase;
  float overshoot = Eases::kCurveDefault;
  float period = Eases::kCurveDefault;
  bool relative = false;
  bool speedBased = false;
  bool unscaledTime = false;
  bool autoKill = true;
  std::shared_ptr<LifeToken> link;        // the tween dies with this object
  const void* target = nullptr;           // what the tween animates, for kill-by-target
  std::shared_ptr<LifeToken> targetLife;  // shortcut tweens stop once their target is gone
  TweenCallbacks callbacks;

  // --- state ---
  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && _playing && !_complete; }
  bool IsComplete() const { return _complete; }
  bool HasStarted() const { return _started; }
  bool IsNested() const { return _parent != nullptr; }
  int CompletedLoops() const { return _completedLoops; }
  float Elapsed(bool includeLoops) const;
  float ElapsedPercentage(bool includeLoops) const;
  float Duration(bool includeLoops) const;
  // Delay plus every cycle; an endless tween counts one cycle (its length inside a sequence).
  float FullDuration() const;

  // --- control ---
  void Play();
  void Pause();
  void Rewind(bool includeDelay);
  void Restart(bool includeDelay);
  // Jumps to the end, running the callbacks; an endless tween ends with its current cycle.
  void Complete();
  void Kill(bool complete);
  // Marks dead without callbacks (runtime teardown).
  void Abandon() { _active = false; }

  // One update of an unnested tween by the frame's (scaled or unscaled) delta.
  void Advance(float deltaTime);
  // Nested tweens: the parent sets the time since the tween's own start, delay included.
  void GotoFull(double time, bool runCallbacks);
  void SetParent(SequenceCore* parent) { _parent = parent; }
  float EaseProgress(float t) const { return customEase ? customEase(t) : Eases::Evaluate(ease, t, overshoot, period); }

 protected:
  // Reads start values and settles the duration (speed-based tweens); runs once.
  virtual void Startup() = 0;
  // Shows the cycle `loop` moving from position `from` to `to` (seconds into the cycle).
  virtual void Render(int loop, float from, float to, bool runCallbacks) = 0;
  virtual void OnKilled() {}
  bool Initialized() const { return _initialized; }

 private:
  void EnsureStarted(bool runCallbacks);
  void GotoPosition(double to, bool runCallbacks);
  void Finish(bool runCallbacks);
  double TotalPlayTime() const;

  bool _active = true;
  bool _playing = true;
  bool _started = false;      // the start callback ran
  bool _initialized = false;  // Startup ran
  bool _complete = false;
  float _elapsedDelay = 0;
  double _position = 0;  // seconds played, delay excluded
  int _completedLoops = 0;
  SequenceCore* _parent = nullptr;
};

}  // namespace Engine
