/*
 * Keeps tweens and callbacks in one list sorted by start time and plays spans of that timeline.
 * Edits pass through CanEdit() and are refused once the sequence has started; they keep the list
 * sorted and the duration up to date. Render() turns a span of one cycle into eased timeline
 * times, and Walk() moves each item touched by it.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

bool SequenceCore::CanEdit(const char* what) {
  if (!IsActive() || HasStarted() || Initialized()) {
    Log::Error(std::string("Sequence: cannot ") + what + " once the sequence has started or was killed");
    return false;
  }
  return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("add a tween")) return false;
  if (!tween || !tween->IsActive() || tween->IsNested() || tween->HasStarted() || tween.get() == this) {
    Log::Error("Sequence: only a live tween that has not started and is in no other sequence can be nested");
    return false;
  }
  if (tween->loops < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays one cycle");
    // Done before FullDuration() is read below, so the sequence's length rests on a finite tween.
    tween->loops = 1;
  }
  at = std::max(at, 0.0f);
  tween->SetParent(this);
  Item item{at, tween, nullptr, _nextOrder++};
  // upper_bound places the item behind those with an equal start, so items at the same time keep
  // the order in which they were added.
  auto pos = std::upper_bound(_items.begin(), _items.end(), item,
                              [](const Item& a, const Item& b) { return a.start < b.start; });
  _items.insert(pos, std::move(item));
  _lastInsertTime = at;
  duration = std::max(duration, at + tween->FullDuration());
  return true;
}

bool SequenceCore::AppendInterval(float seconds) {
  if (!CanEdit("add an interval")) return false;
  _lastInsertTime = duration;
  duration += std::max(seconds, 0.0f);
  return true;
}

bool SequenceCore::PrependInterval(float seconds) {
  if (!CanEdit("add an interval")) return false;
  seconds = std::max(seconds, 0.0f);
  // Every start moves by the same amount, so the list stays sorted.
  for (Item& item : _items) item.start += seconds;
  _lastInsertTime += seconds;
  duration += seconds;
  return true;
}

// Leaves _lastInsertTime alone, unlike Insert() and the intervals.
bool SequenceCore::InsertCallback(float at, TweenCallback callback) {
  if (!CanEdit("add a callback")) return false;
  at = std::max(at, 0.0f);
  Item item{at, nullptr, std::move(callback), _nextOrder++};
  auto pos = std::upper_bound(_items.begin(), _items.end(), item,
                              [](const Item& a, const Item& b) { return a.start < b.start; });
  _items.insert(pos, std::move(item));
  duration = std::max(duration, at);
  return true;
}

float SequenceCore::EasedTime(float t) const {
  if (duration <= 0) return t;
  // The clamp holds the timeline at its ends while an ease such as Back overshoots.
  return std::clamp(EaseProgress(t / duration), 0.0f, 1.0f) * duration;
}

void SequenceCore::Render(int loop, float from, float to, bool runCallbacks) {
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  if (backwards) {
    // Mirrors the span: with a duration of 3, progress from 0 to 1 plays from 3 to 2.
    from = duration - from;
    to = duration - to;
  } else if (from == 0 && loop > 0) {
    Walk(duration, 0, false);  // a restarted cycle begins from every tween's start
  }
  Walk(EasedTime(from), EasedTime(to), runCallbacks);
}

void SequenceCore::Walk(float from, float to, bool runCallbacks) {
  // Walk by index: a callback may kill the sequence, which stops the walk.
  const bool forward = to >= from;
  auto visit = [&](Item& item) {
    if (!IsActive()) return;
    if (!item.tween) {
      // The span excludes from and includes to: of the steps 0.9 to 1.0 and 1.0 to 1.1, only the
      // first fires a callback at 1.0. The extra test lets one at time 0 fire.
      bool crossed = forward ? (item.start > from || (from == 0 && item.start == 0)) && item.start <= to
                             : item.start < from && item.start >= to;
      if (crossed && runCallbacks) InvokeTweenCallback(item.callback, "sequence");
      return;
    }
    const float end = item.start + item.tween->FullDuration();
    if (forward ? (item.start > to || end < from) : (end < to || item.start > from)) return;
    // The clamp brings a tween passed within the step to its exact end: start 1, end 3 and to =
    // 3.5 give 2, not 2.5.
    item.tween->GotoFull(std::clamp(to - item.start, 0.0f, end - item.start), runCallbacks);
  };
  if (forward) {
    for (std::size_t i = 0; i < _items.size(); ++i) visit(_items[i]);
  } else {
    // Going backwards, later items are visited first, so the earlier of two tweens on one target
    // writes last.
    for (std::size_t i = _items.size(); i-- > 0;) visit(_items[i]);
  }
}

void SequenceCore::OnKilled() {
  for (Item& item : _items)
    if (item.tween) item.tween->Abandon();
}

}  // namespace Engine
