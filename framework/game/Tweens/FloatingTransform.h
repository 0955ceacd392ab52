#pragma once
// FloatingTransform: endless idle motion at a fixed speed: wandering to random points within
// _radius of the origin (Random), or swinging between +_radius and -_radius in y (UpDown).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Roamfield::Components::Tweens {

enum class FloatingType { None = 0, Random = 1, UpDown = 2 };

class FloatingTransform : public Engine::Behaviour {
 public:
  const Engine::Tween& CurrentTween() const { return _tween; }

  FloatingType _floatingType = FloatingType::Random;
  float _radius = 0.5f;
  float _speed = 1;  // units per second
  Engine::Ease _ease = Engine::Ease::Linear;
  bool _useUnscaledTime = false;
  bool _ignoreX = false;
  bool _ignoreY = false;
  bool _ignoreZ = true;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play();
  Engine::Vector3 NextDestination();

  Engine::Ref<Engine::Transform> _transform;
  Engine::Tween _tween;
  bool _isGoingToMax = false;

  static const bool registered;
};

}  // namespace Roamfield::Components::Tweens
