#pragma once
// Mask: clips everything below its object to its graphic's rectangle, for drawing and for
// pointer hits. showMaskGraphic draws the graphic itself too.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

class Mask : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const IUICamera* eventCamera) const override;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;

 private:
  bool _showMaskGraphic = true;

  static const bool registered;
};

}  // namespace Engine::UI
