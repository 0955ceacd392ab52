#pragma once
// GraphicRaycaster: hit-tests the graphics of the canvas on its object, including nested
// canvases that have no raycaster of their own. Hits carry the canvas's sorting order and
// the graphic's draw depth (hierarchy order), so the topmost drawn graphic comes first.
#include "engine/ui/BaseRaycaster.h"

namespace Engine::UI {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
  IUICamera* EventCamera() const override;

 protected:
  void Awake() override;

 private:
  void Visit(Transform* t, Vector2 screenPoint, int& depth, std::vector<RaycastResult>& results);

  bool _ignoreReversedGraphics = true;

  static const bool registered;
};

}  // namespace Engine::UI
