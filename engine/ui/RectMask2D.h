#pragma once
// RectMask2D: clips everything below its object to its rectangle shrunk by padding (left,
// bottom, right, top), without needing a graphic; graphics wholly outside are not drawn.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  Vector4 Padding() const { return _padding; }
  void SetPadding(Vector4 padding) { _padding = padding; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const IUICamera* eventCamera) const override;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;

 private:
  Vector4 _padding{0, 0, 0, 0};

  static const bool registered;
};

}  // namespace Engine::UI
