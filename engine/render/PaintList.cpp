/*
 * Collects a frame's 2D drawing as layers of quads. Rectangles, sprites and glyphs all end in the
 * AddQuad overload with per-corner texture coordinates, which stamps the innermost clip on the
 * quad. PaintList owns the layers, hands them out filtered by space, and drops them through a
 * stage handler it registers with the runtime for its own lifetime.
 */
#include "engine/render/PaintList.h"

#include <algorithm>

namespace Engine {
namespace {
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void PaintLayer::AddQuad(const Vector3 corners[4], Color color, std::shared_ptr<Texture2D> texture, Rect uv) {
  const Vector2 cornerUvs[4] = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
  AddQuad(corners, cornerUvs, color, std::move(texture));
}

void PaintLayer::AddQuad(const Vector3 corners[4], const Vector2 uv[4], Color color,
                         std::shared_ptr<Texture2D> texture) {
  PaintQuad q;
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = corners[i];
    q.uv[i] = uv[i];
  }
  q.color = color;
  q.texture = std::move(texture);
  // The clip is copied into the quad, so a later PopClip leaves quads already added as they were.
  if (!_clips.empty()) {
    q.clipped = true;
    q.clip = _clips.back();
  }
  _quads.push_back(std::move(q));
}

void PaintLayer::AddRect(Rect r, Color color) {
  const Vector3 c[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}};
  AddQuad(c, color);
}

void PaintLayer::AddSprite(Rect r, const Sprite& sprite, Color color) {
  const Vector3 c[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}};
  AddQuad(c, color, sprite.GetTexture(), sprite.UvRect());
}

// Glyph boxes are laid out in text pixels and mapped to the layer by the two axes, so the same
// code serves flat and tilted text. Returns 0 and draws nothing when there is no default font.
float PaintLayer::AddText(const TextRun& run, Vector3 pen, Vector3 xAxis, Vector3 yAxis) {
  auto font = Font::Default(run.bold);
  if (!font) return 0;
  float x = 0;
  for (char32_t cp : Font::DecodeUtf8(run.text)) {
    GlyphQuad g;
    // Code points for which Glyph returns false add no quad; the rest of the run still follows.
    if (!font->Glyph(cp, run.size, x, g)) continue;
    auto at = [&](float px, float py) { return pen + xAxis * px + yAxis * py; };
    const Vector3 c[4] = {at(g.position.x, g.position.y), at(g.position.x, g.position.YMax()),
                          at(g.position.XMax(), g.position.YMax()), at(g.position.XMax(), g.position.y)};
    AddQuad(c, run.color, font->Atlas(), g.uv);
  }
  return x;
}

// Since each entry is already cut by the one below it, the top of the stack alone is the full
// clip.
void PaintLayer::PushClip(Rect rect) { _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect)); }

void PaintLayer::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
}

PaintList::PaintList() {
  _clearHandler = Runtime::Current().AddStageHandler(FrameOrder::kPaintListClear, [this] { Clear(); });
}

// The handler captures this, so it must go before the list does. The runtime may already be gone
// here, hence CurrentOrNull.
PaintList::~PaintList() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_clearHandler);
}

PaintList& PaintList::Current() { return Runtime::Current().GetSystem<PaintList>(); }

PaintLayer& PaintList::AddLayer(PaintSpace space, int sortingOrder) {
  // Layers are held by pointer so that growth of the vector does not move a layer whose reference
  // a caller still holds.
  _layers.push_back(std::make_unique<PaintLayer>(space, sortingOrder));
  return *_layers.back();
}

std::vector<const PaintLayer*> PaintList::ScreenLayers() const {
  std::vector<const PaintLayer*> out;
  for (const auto& layer : _layers)
    if (layer->Space() == PaintSpace::Screen) out.push_back(layer.get());
  // The sort must be stable: layers of equal order keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

std::vector<const PaintLayer*> PaintList::WorldLayers() const {
  std::vector<const PaintLayer*> out;
  for (const auto& layer : _layers)
    if (layer->Space() == PaintSpace::World) out.push_back(layer.get());
  return out;
}

Vector2 PaintList::MeasureText(const TextRun& run) {
  auto font = Font::Default(run.bold);
  return font ? font->Measure(run.text, run.size) : Vector2(0, 0);
}

}  // namespace Engine
