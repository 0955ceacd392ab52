#pragma once
// Tween: a handle to a running tween (Sequence.h for sequences). Handles are cheap shared
// copies; an empty handle (Tween{}) is false in a condition and every call on it does
// nothing. A killed tween's handle stays valid and reports IsActive() == false.
//
//   Tween t = Tweens::LocalMove(transform, {0, 2, 0}, 0.5f)
//                 .SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo)
//                 .OnComplete([this] { Hide(); });
//
// Settings: delay, loops (-1 endless) with Restart / Yoyo / Incremental cycles, ease (or a
// custom curve), relative end value, speed-based duration (the duration argument is then
// units per second), update in unscaled time (runs while the time scale is 0), auto-kill
// at completion (default on), a link to an object whose destruction kills the tween.
// Settings are read as the tween runs: set them before it starts (within the frame it is made).
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Sequence;

template <typename Self, typename Core>
class TweenApi {
 public:
  explicit operator bool() const { return static_cast<bool>(_core); }
  bool operator==(const TweenApi& other) const { return _core == other._core; }

  // --- settings ---
  Self& SetDelay(float seconds) {
    return Set([&](Core& c) { c.delay = seconds; });
  }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](Core& c) {
      c.loops = loops == 0 ? 1 : loops;
      c.loopType = type;
    });
  }
  Self& SetEase(Ease ease) {
    return Set([&](Core& c) { c.ease = ease, c.customEase = nullptr; });
  }
  // overshoot: Back's overshoot or Elastic's amplitude; period: Elastic's period.
  Self& SetEase(Ease ease, float overshoot, float period = Eases::kCurveDefault) {
    return Set([&](Core& c) { c.ease = ease, c.overshoot = overshoot, c.period = period, c.customEase = nullptr; });
  }
  Self& SetEase(EaseCurve curve) {
    return Set([&](Core& c) { c.customEase = std::move(curve); });
  }
  Self& SetRelative(bool relative = true) {
    return Set([&](Core& c) { c.relative = relative; });
  }
  Self& SetSpeedBased(bool speedBased = true) {
    return Set([&](Core& c) { c.speedBased = speedBased; });
  }
  // true: advance by unscaled time, so it plays while the game is paused.
  Self& SetUpdate(bool independentOfTimeScale) {
    return Set([&](Core& c) { c.unscaledTime = independentOfTimeScale; });
  }
  Self& SetAutoKill(bool autoKill) {
    return Set([&](Core& c) { c.autoKill = autoKill; });
  }
  Self& SetLink(const Object* object) {
    return Set([&](Core& c) { c.link = object ? object->Life() : nullptr; });
  }
  Self& SetTarget(const void* target) {
    return Set([&](Core& c) { c.target = target; });
  }

  // --- callbacks (each replaces the previous one of its kind) ---
  Self& OnStart(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onStart = std::move(f); });
  }
  Self& OnPlay(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onPlay = std::move(f); });
  }
  Self& OnPause(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onPause = std::move(f); });
  }
  Self& OnUpdate(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onUpdate = std::move(f); });
  }
  Self& OnStepComplete(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onStepComplete = std::move(f); });
  }
  Self& OnComplete(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onComplete = std::move(f); });
  }
  Self& OnKill(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onKill = std::move(f); });
  }
  Self& OnRewind(TweenCallback f) {
    return Set([&](Core& c) { c.callbacks.onRewind = std::move(f); });
  }
  // The completion callback now set, so a caller can chain its own after it.
  TweenCallback CompleteCallback() const { return _core ? _core->callbacks.onComplete : TweenCallback{}; }

  // --- control ---
  void Play() const {
    Do([](Core& c) { c.Play(); });
  }
  void Pause() const {
    Do([](Core& c) { c.Pause(); });
  }
  void TogglePause() const {
    Do([](Core& c) { c.IsPlaying() ? c.Pause() : c.Play(); });
  }
  // Back to the start values, paused; with includeDelay the delay is waited again.
  void Rewind(bool includeDelay = true) const {
    Do([&](Core& c) { c.Rewind(includeDelay); });
  }
  void Restart(bool includeDelay = true) const {
    Do([&](Core& c) { c.Restart(includeDelay); });
  }
  // To the end values now, with the complete callbacks (killed after if auto-kill).
  void Complete() const {
    Do([](Core& c) { c.Complete(); });
  }
  // Stops for good; with complete, jumps to the end (running its callbacks) first.
  void Kill(bool complete = false) const {
    Do([&](Core& c) { c.Kill(complete); });
  }

  // --- state ---
  bool IsActive() const { return _core && _core->IsActive(); }
  bool IsPlaying() const { return _core && _core->IsPlaying(); }
  bool IsComplete() const { return _core && _core->IsComplete(); }
  int CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }
  int Loops() const { return _core ? _core->loops : 0; }
  float Delay() const { return _core ? _core->delay : 0; }
  float Duration(bool includeLoops = true) const { return _core ? _core->Duration(includeLoops) : 0; }
  float Elapsed(bool includeLoops = true) const { return _core ? _core->Elapsed(includeLoops) : 0; }
  float ElapsedPercentage(bool includeLoops = true) const { return _core ? _core->ElapsedPercentage(includeLoops) : 0; }

  const std::shared_ptr<Core>& Internal() const { return _core; }

 protected:
  TweenApi() = default;
  explicit TweenApi(std::shared_ptr<Core> core) : _core(std::move(core)) {}
  template <typename F>
  Self& Set(F&& f) {
    if (_core && _core->IsActive()) f(*_core);
    return static_cast<Self&>(*this);
  }
  template <typename F>
  void Do(F&& f) const {
    if (_core) f(*_core);
  }
  std::shared_ptr<Core> _core;
};

class Tween : public TweenApi<Tween, TweenCore> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : TweenApi(std::move(core)) {}
};

}  // namespace Engine
