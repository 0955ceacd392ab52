#pragma once
// UIPainter: turns the UI draw list into the render module's paint list each frame it is
// painted: one layer per root canvas (screen layers for overlays, world layers for camera
// and world canvases), images as textured quads (simple, sliced in nine, tiled, filled
// linearly or radially), raw images, and text runs with their inline sprites (InlineSprites),
// each inside its mask clip.
namespace Engine {
class PaintList;
}

namespace Engine::UI {

class UIPainter {
 public:
  // Subscribes Paint to the paint list, and in windowed runs makes the atlas font the
  // metrics of UI text. Runs once per runtime (UISystem calls it).
  static void Install();
  static void Paint(PaintList& list);
};

}  // namespace Engine::UI
