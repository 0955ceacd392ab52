#pragma once
// RotationEffectObject: spins its own object endlessly, at enable when asked.
#include "framework/game/TweenEffects/Rotation.h"
#include "framework/game/TweenEffects/TweenEffectObject.h"

namespace Additions::TweenEffects::RotationEffect {

class RotationEffectObject : public TweenEffectObject {
 public:
  Additions::TweenEffects::TweenEffect& TweenEffect() override { return rotation; }
  // A new spin replaces the one running, so Stop always reaches the only spin there is.
  Engine::Tween Play() override;
  // Back to the start rotation and released, however it is asked to stop.
  void Stop(bool immediately) override;
  const Engine::Tween& CurrentTween() const { return _rotation; }

  Rotation rotation{4, Engine::Vector3{0, 0, 1}, false};
  bool playOnAwake = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tween _rotation;

  static const bool registered;
};

}  // namespace Additions::TweenEffects::RotationEffect
