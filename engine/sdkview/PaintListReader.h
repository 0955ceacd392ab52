#pragma once
// Reads painted text back from a paint layer for tests: every font glyph has one place in
// the atlas at any size, so a run is found by its glyphs' atlas rects in order. Test code only.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PaintList.h"

namespace Engine::SdkView::Testing {

// The screen-space box of the first run of glyphs spelling `text` in the layer, if any.
inline std::optional<Rect> FindText(const PaintLayer& layer, const std::string& text, bool bold) {
  PaintLayer reference(PaintSpace::Screen, 0);
  reference.AddText({text, Font::kBakeSize, Color::White(), bold}, {0, 0, 0});
  const auto& want = reference.Quads();
  const auto& quads = layer.Quads();
  if (want.empty() || quads.size() < want.size()) return std::nullopt;
  for (std::size_t start = 0; start + want.size() <= quads.size(); ++start) {
    bool match = true;
    for (std::size_t i = 0; i < want.size() && match; ++i)
      match = quads[start + i].texture == want[i].texture && quads[start + i].uv[0] == want[i].uv[0] &&
              quads[start + i].uv[2] == want[i].uv[2];
    if (!match) continue;
    Vector2 lo = quads[start].corners[0], hi = quads[start].corners[2];
    for (std::size_t i = 0; i < want.size(); ++i)
      for (const Vector3& c : quads[start + i].corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
      }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  return std::nullopt;
}

// Untextured quads whose corners make exactly this screen rect (within a pixel).
inline std::vector<const PaintQuad*> FindRects(const PaintLayer& layer, Rect rect) {
  std::vector<const PaintQuad*> out;
  for (const PaintQuad& q : layer.Quads()) {
    if (q.texture) continue;
    const Vector2 lo = glm::min(Vector2(q.corners[0]), Vector2(q.corners[2]));
    const Vector2 hi = glm::max(Vector2(q.corners[0]), Vector2(q.corners[2]));
    if (glm::distance(lo, Vector2(rect.x, rect.y)) < 1 && glm::distance(hi, Vector2(rect.XMax(), rect.YMax())) < 1)
      out.push_back(&q);
  }
  return out;
}

}  // namespace Engine::SdkView::Testing
