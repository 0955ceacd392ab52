#pragma once
// SequenceCore: a timeline of nested tweens and callbacks. Internal; see Sequence.h.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Each returns false (and logs) when the sequence has already started or the tween
  // cannot be nested.
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
  bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(_lastInsertTime, tween); }
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool InsertCallback(float at, TweenCallback callback);

 protected:
  void Startup() override {}
  void Render(int loop, float from, float to, bool runCallbacks) override;
  void OnKilled() override;

 private:
  struct Item {
    float start;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    TweenCallback callback;
    int order;  // insertion order, to keep ties stable
  };
  bool CanEdit(const char* what);
  void Walk(float from, float to, bool runCallbacks);
  float EasedTime(float t) const;

  std::vector<Item> _items;  // kept sorted by start time
  float _lastInsertTime = 0;
  int _nextOrder = 0;
};

}  // namespace Engine
