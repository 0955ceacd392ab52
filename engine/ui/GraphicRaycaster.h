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
  // What one raycast looks with: the point, and the camera that sees the canvas, found at the
  // first graphic and kept for the rest of the tree (finding the main camera scans the scene).
  struct Probe {
    Vector2 screenPoint;
    IUICamera* camera = nullptr;
    bool cameraFound = false;
    IUICamera* Camera(const GraphicRaycaster& raycaster);
  };
  void Visit(Transform* t, Probe& probe, int& depth, std::vector<RaycastResult>& results);

  bool _ignoreReversedGraphics = true;

  static const bool registered;
};

}  // namespace Engine::UI
