#pragma once
// Tweens: making tweens and acting on them by target.
//
//   Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f);
//   Tweens::On(canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, 0.3f);
//
// On() is the building block of property shortcuts: it targets an engine object through a
// Ref, so the tween stops by itself once the object is destroyed, and Kill(object) finds
// it. A module adds a shortcut in one line (Fade(CanvasGroup*, ...) above). Every tween
// starts playing at the next Animation stage; see TweenManager.h.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Engine::Tweens {

// Hands a new tween to the runtime's manager with the runtime's defaults.
Tween Start(std::shared_ptr<TweenCore> core);

// A tween of any value: float, Vector2/3/4, Color or Quaternion (slerped).
template <typename T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  return Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// A tween of a property of an object: getter and setter are members or functions of O.
template <typename O, typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> MakeOn(O* target, Get getter, Set setter, T endValue, float duration) {
  Ref<O> ref(target);
  auto core = std::make_shared<Tweener<T>>(
      [ref, getter]() -> T { return ref ? static_cast<T>(std::invoke(getter, *ref.Get())) : T{}; },
      [ref, setter](T value) {
        if (ref) std::invoke(setter, *ref.Get(), value);
      },
      endValue, duration);
  core->target = target;
  core->targetLife = ref.Token();
  return core;
}
template <typename O, typename T, typename Get, typename Set>
Tween On(O* target, Get getter, Set setter, T endValue, float duration) {
  return Start(MakeOn(target, std::move(getter), std::move(setter), endValue, duration));
}

Sequence CreateSequence();

// Kill every tween (not those inside sequences) whose target is the object; returns the count.
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const void* target);
int ActiveCount();
TweenDefaults& Defaults();

}  // namespace Engine::Tweens
