#pragma once
// Sequence: a tween made of other tweens on one timeline.
//
//   Sequence s = Tweens::CreateSequence();
//   s.Append(fadeIn);            // after everything so far
//   s.Join(scaleUp);             // together with the element added last
//   s.AppendInterval(0.5f);      // a pause
//   s.AppendCallback([] { ... });
//   s.Insert(1.0f, shake);       // at a time from the start
//   s.SetLoops(-1, LoopType::Restart);
//
// A nested tween belongs to the sequence: it plays when the sequence reaches it (reading
// its start values then), with its own delay, ease and finite loops; an endless nested
// tween plays one cycle. Its callbacks still run. A tween can be nested once, before it or
// the sequence starts. A sequence's own ease shapes its whole timeline (default linear);
// its Yoyo cycles play the timeline backwards, and Incremental ones behave as Restart.
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public TweenApi<Sequence, SequenceCore> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenApi(std::move(core)) {}
  operator Tween() const { return Tween(_core); }  // NOLINT: a sequence is a tween

  Sequence& Append(const Tween& tween) {
    return Edit([&](SequenceCore& c) { c.Append(tween.Internal()); });
  }
  Sequence& Join(const Tween& tween) {
    return Edit([&](SequenceCore& c) { c.Join(tween.Internal()); });
  }
  Sequence& Insert(float atSeconds, const Tween& tween) {
    return Edit([&](SequenceCore& c) { c.Insert(atSeconds, tween.Internal()); });
  }
  Sequence& AppendInterval(float seconds) {
    return Edit([&](SequenceCore& c) { c.AppendInterval(seconds); });
  }
  Sequence& PrependInterval(float seconds) {
    return Edit([&](SequenceCore& c) { c.PrependInterval(seconds); });
  }
  Sequence& AppendCallback(TweenCallback callback) {
    return Edit([&](SequenceCore& c) { c.InsertCallback(c.duration, std::move(callback)); });
  }
  Sequence& InsertCallback(float atSeconds, TweenCallback callback) {
    return Edit([&](SequenceCore& c) { c.InsertCallback(atSeconds, std::move(callback)); });
  }

 private:
  template <typename F>
  Sequence& Edit(F&& f) {
    if (_core) f(*_core);
    return *this;
  }
};

}  // namespace Engine
