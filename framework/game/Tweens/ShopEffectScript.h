#pragma once
// ShopEffectScript: decorative endless motion of a shop window's sparkle: a clockwise spin,
// a slow breath, popping in and out at a random place, or a double pulse with a rest. Any
// of them can run together; each starts when the object is made.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ShopEffectScript : public Engine::Behaviour {
 public:
  bool isRotate = false;
  bool isScale = false;
  bool isViewAndHide = false;
  bool isPulse = false;
  float duration = 5;
  float scaleMultiply = 1.1f;
  Engine::Vector3 defaultScale{1, 1, 1};
  Engine::Ref<Engine::UI::RectTransform> rectTransform;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  void StartRotation(Engine::Transform* target);
  void StartScale(Engine::Transform* target);
  void StartViewAndHide(Engine::UI::RectTransform* target);
  void StartPulse(Engine::Transform* target);

  static const bool registered;
};
