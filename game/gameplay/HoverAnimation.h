#pragma once
// HoverAnimation: makes an object bob up and down and spin about an axis, endlessly, from the
// local pose it has at start. Both stop when the component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Game::Scripts::UI {

class HoverAnimation final : public Engine::Behaviour {
 public:
  float HoverAmplitude() const { return hoverAmplitude; }
  float HoverDuration() const { return hoverDuration; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  float hoverAmplitude = 0.05f;  // m
  float hoverDuration = 2;       // s each way
  float rotationDuration = 5;    // s a turn
  Engine::Vector3 rotationAxis{0, 1, 0};
  Engine::Vector3 _startLocalPosition{};
  Engine::Sequence _hover;
  Engine::Tween _spin;
};

}  // namespace Game::Scripts::UI
