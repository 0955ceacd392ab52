#pragma once
// UIDrawList: what a painter draws this frame, in order (first item first): every visible
// graphic of every enabled root canvas, canvases ordered as UISystem orders them and
// graphics in hierarchy order inside (nested canvases with overrideSorting by their own
// order). Each item has the graphic's world corners, its final colour, the camera that views
// it (null for overlays) and the screen rectangle masks clip it to. Graphics wholly clipped
// away and mask graphics that are not shown are left out. Pointers are valid for this frame.
#include <array>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine::UI {

class Canvas;
class Graphic;
class IUICamera;

struct UIDrawItem {
  const Graphic* graphic = nullptr;  // cast to Image, RawImage or Text for the details
  const Canvas* canvas = nullptr;
  std::array<Vector3, 4> worldCorners;  // bottom-left, top-left, top-right, bottom-right
  Color color;
  IUICamera* camera = nullptr;
  bool clipped = false;
  Rect clipRect;  // screen pixels, when clipped
  int sortingOrder = 0;
};

class UIDrawList {
 public:
  static std::vector<UIDrawItem> Collect();
};

}  // namespace Engine::UI
