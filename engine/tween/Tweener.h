#pragma once
// Tweener<T>: a tween of one value through a getter and a setter. Internal to the module;
// Tweens::To and the shortcuts make them.
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

template <typename T>
class Tweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // The value at a progress, for tweens that follow a path rather than a straight change
  // (punch, shake): start value and eased progress in, value out.
  using Path = std::function<T(const T& start, float progress)>;
  // Adjusts the end value once the start is known (shortest-way rotations).
  using EndAdjust = std::function<void(const T& start, T& end)>;

  Tweener(Getter getter, Setter setter, T endValue, float seconds)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {
    duration = seconds;
  }
  void SetPath(Path path) { _path = std::move(path); }
  void SetEndAdjust(EndAdjust adjust) { _adjust = std::move(adjust); }

 protected:
  void Startup() override {
    _start = _getter();
    if (relative && !_path) _end = TweenValue<T>::Add(_start, _end);
    if (_adjust) _adjust(_start, _end);
    _change = TweenValue<T>::Change(_start, _end);
    if (speedBased) {
      float distance = TweenValue<T>::Distance(_change);
      duration = duration > 0 ? distance / duration : 0;
    }
  }

  void Render(int loop, float, float to, bool) override {
    float t = duration > 0 ? to / duration : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    float progress = EaseProgress(t);
    if (_path) {
      _setter(_path(_start, progress));
      return;
    }
    T start = _start;
    if (loopType == LoopType::Incremental)
      for (int i = 0; i < loop; ++i) start = TweenValue<T>::Add(start, _change);
    _setter(TweenValue<T>::At(start, _change, progress));
  }

 private:
  Getter _getter;
  Setter _setter;
  Path _path;
  EndAdjust _adjust;
  T _start{};
  T _end;
  T _change{};
};

}  // namespace Engine
