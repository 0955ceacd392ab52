#pragma once
// TapTweenEffect: press feedback: the target (its own object unless set) shrinks a little and
// comes back. A new press restarts the feedback from wherever the last one had got to.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"

namespace Additions::TweenEffects {

class TapTweenEffect : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
 public:
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  const Engine::Sequence& ScaleSequence() const { return _scaleSequence; }

  Engine::Ref<Engine::Transform> target;
  float scaleDown = 0.95f;
  float duration = 0.1f;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Transform> _target;
  Engine::Vector3 _originalScale{1, 1, 1};
  Engine::Sequence _scaleSequence;

  static const bool registered;
};

}  // namespace Additions::TweenEffects
