/*
 * Gives tween components a shared life cycle around the Play() that each subclass supplies. A
 * tween started by Start is kept and then paused, resumed and killed along with the component;
 * tweens from direct Play() calls belong to the caller.
 */
#include "framework/game/Tweens/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/TweenHandleExtensions.h"

const bool TweenAnimation::registered = Engine::TypeBuilder<TweenAnimation>("TweenAnimation")
                                            .Base<Engine::Behaviour>()
                                            .Field("_settings", &TweenAnimation::_settings)
                                            .Field("_playOnAwake", &TweenAnimation::_playOnAwake)
                                            .Done();

// Any completion callback the subclass set is fetched first and wrapped, so it still runs, ahead
// of the new one.
Engine::Tween TweenAnimation::Play(std::function<void()> onComplete) {
  Engine::Tween tween = Play();
  if (!onComplete) return tween;
  Engine::TweenCallback previous = tween.CompleteCallback();
  tween.OnComplete([previous, onComplete] {
    if (previous) previous();
    onComplete();
  });
  return tween;
}

// typeid on the object yields its derived type, so the log names the actual component, such as
// DoFade.
bool TweenAnimation::Require(bool isSet, const char* field) const {
  if (!isSet)
    Engine::Log::Error(Engine::ShortTypeName(typeid(*this)) + " on '" + GetGameObject()->Name() + "': " + field +
                       " is not set");
  return isSet;
}

void TweenAnimation::PlayImmediate() { Play().Complete(); }

void TweenAnimation::Start() {
  if (_playOnAwake) _internalTween = Play();
}

// Until Start has stored a tween the handle is inactive, and enabling does nothing.
void TweenAnimation::OnEnable() {
  if (_internalTween.IsActive()) _internalTween.Play();
}

void TweenAnimation::OnDisable() {
  if (_internalTween.IsActive()) _internalTween.Pause();
}

void TweenAnimation::OnDestroy() { TweenHandleExtensions::KillIfValid(_internalTween); }
