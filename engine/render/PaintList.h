#pragma once
// PaintList: the 2D layer of a frame: canvases that the UI (or any code) fills with
// coloured, textured quads and text runs, drawn after the 3D scene. Screen layers use
// pixels with the origin at the bottom-left (as input does) and draw by sorting order;
// world layers carry world-space corners and draw with each camera, after its scene.
//
// Timing: layers may be added at any time in a frame; Painting() is raised at the Render
// stage just before drawing, for painters that build their quads then. The list is cleared
// at the end of the Render stage (also in headless runs, where nothing draws).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

enum class PaintSpace { Screen, World };

struct PaintQuad {
  Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right
  Vector2 uv[4];
  Color color = Color::White();
  std::shared_ptr<Texture2D> texture;  // null: plain colour
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

struct TextRun {
  std::string text;  // UTF-8, one line
  float size = 24;   // px
  Color color = Color::White();
  bool bold = false;
};

class PaintLayer {
 public:
  PaintLayer(PaintSpace space, int sortingOrder) : _space(space), _sortingOrder(sortingOrder) {}

  PaintSpace Space() const { return _space; }
  int SortingOrder() const { return _sortingOrder; }
  const std::vector<PaintQuad>& Quads() const { return _quads; }

  void AddQuad(const Vector3 corners[4], Color color, std::shared_ptr<Texture2D> texture = nullptr,
               Rect uv = {0, 0, 1, 1});
  // With texture coordinates per corner, for pieces of a sprite that are not rectangles:
  // any convex outline wound like the corners above (a triangle repeats a corner).
  void AddQuad(const Vector3 corners[4], const Vector2 uv[4], Color color,
               std::shared_ptr<Texture2D> texture = nullptr);
  // A screen-aligned rectangle (pixels in screen layers).
  void AddRect(Rect rect, Color color);
  void AddSprite(Rect rect, const Sprite& sprite, Color color = Color::White());
  // Lays one run from the pen on the baseline along the plane's axes (world or screen units
  // per text pixel); returns the pen's advance in text pixels, so runs can follow each other.
  float AddText(const TextRun& run, Vector3 pen, Vector3 xAxis = {1, 0, 0}, Vector3 yAxis = {0, 1, 0});
  // Quads added until PopClip are cut to the rect (screen pixels), intersected with the outer clip.
  void PushClip(Rect rect);
  void PopClip();

 private:
  PaintSpace _space;
  int _sortingOrder;
  std::vector<PaintQuad> _quads;
  std::vector<Rect> _clips;
};

class PaintList : public RuntimeSystem {
 public:
  PaintList();
  ~PaintList() override;
  static PaintList& Current();

  // A new layer; its reference stays valid until the list is cleared.
  PaintLayer& AddLayer(PaintSpace space, int sortingOrder = 0);
  // Screen layers in drawing order (sorting order, then order added).
  std::vector<const PaintLayer*> ScreenLayers() const;
  std::vector<const PaintLayer*> WorldLayers() const;
  void Clear() { _layers.clear(); }
  Event<PaintList&>& Painting() { return _painting; }
  static Vector2 MeasureText(const TextRun& run);

 private:
  std::vector<std::unique_ptr<PaintLayer>> _layers;
  Event<PaintList&> _painting;
  int _clearHandler = 0;
};

}  // namespace Engine
