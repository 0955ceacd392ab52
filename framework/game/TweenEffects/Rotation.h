/*
 * Keeps a spin's settings as plain values and builds a tween from them on request. It holds no
 * handle to that tween, so the caller of Apply has to stop it.
 */
#pragma once
// Rotation: an endless linear spin, rotationAxis × 360 degrees per `duration` seconds.
#include "engine/core/MathTypes.h"
#include "framework/game/TweenEffects/TweenEffect.h"

namespace Additions::TweenEffects::RotationEffect {

class Rotation : public TweenEffect {
 public:
  using IsDataStruct = void;

  Rotation(float duration, Engine::Vector3 rotationAxis, bool ignoreTimescale)
      : duration(duration), rotationAxis(rotationAxis), ignoreTimescale(ignoreTimescale) {}

  Engine::Tween Apply(Engine::Transform* transform) override;

  float Duration() const { return duration; }
  Engine::Vector3 RotationAxis() const { return rotationAxis; }
  bool IgnoreTimescale() const { return ignoreTimescale; }

  float duration;
  // Turns per pass on each axis, not a unit direction: (0, 0, 0.5) gives 180 degrees.
  Engine::Vector3 rotationAxis;
  bool ignoreTimescale;

 private:
  static const bool registered;
};

}  // namespace Additions::TweenEffects::RotationEffect
