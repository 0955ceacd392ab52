#pragma once
// TweenAnimation: a one-shot tween set up on an object. Every Play makes and starts a new
// tween. The tween started on the first frame (_playOnAwake) follows the component: it
// pauses while the component is disabled and dies with it; tweens other callers start are
// theirs to manage.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/game/Tweens/TweenSettings.h"

class TweenAnimation : public Engine::Behaviour {
 public:
  virtual Engine::Tween Play() = 0;
  // Play, and onComplete after whatever completion callback the tween already has.
  Engine::Tween Play(std::function<void()> onComplete);
  // Play and jump to the end at once, running the callbacks.
  void PlayImmediate();
  const TweenSettings& Settings() const { return _settings; }
  const Engine::Tween& InternalTween() const { return _internalTween; }

  TweenSettings _settings;
  bool _playOnAwake = false;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // False, with an error naming the component, its object and the field, when a field the
  // tween needs is not set (a data file without it); Play then makes no tween.
  bool Require(bool isSet, const char* field) const;

 private:
  Engine::Tween _internalTween;

  static const bool registered;
};
