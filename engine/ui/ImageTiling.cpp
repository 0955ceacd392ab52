#include "engine/ui/ImageTiling.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI::ImageTiling {

namespace {

struct Span {
  float start, length;  // position
  float uvStart, uvLength;
};

// One axis of a region: copies of `tile` units from its start, the last one cut; or, when
// the axis does not tile, the region's one span.
std::vector<Span> Spans(float start, float length, float uvStart, float uvLength, float tile, bool tiled) {
  if (!tiled || tile <= 0) return {{start, length, uvStart, uvLength}};
  std::vector<Span> spans;
  // A last copy thinner than rounding noise would only be a sliver.
  const float end = start + length - tile * 1e-4f;
  for (int i = 0; start + tile * i < end; ++i) {
    const float at = start + tile * i;
    const float size = std::min(tile, start + length - at);
    spans.push_back({at, size, uvStart, uvLength * size / tile});
  }
  return spans;
}

void TileRegion(std::vector<Tile>& out, Rect region, Rect uv, Vector2 tile, bool tileX, bool tileY) {
  if (region.width <= 0 || region.height <= 0) return;
  auto count = [](float length, float size, bool tiled) {
    return tiled && size > 0 ? static_cast<double>(std::ceil(length / size)) : 1.0;
  };
  while (count(region.width, tile.x, tileX) * count(region.height, tile.y, tileY) > kMaxTilesPerRegion) tile *= 2.0f;
  const auto columns = Spans(region.x, region.width, uv.x, uv.width, tile.x, tileX);
  const auto rows = Spans(region.y, region.height, uv.y, uv.height, tile.y, tileY);
  for (const Span& row : rows)
    for (const Span& column : columns)
      out.push_back({{column.start, row.start, column.length, row.length},
                     {column.uvStart, row.uvStart, column.uvLength, row.uvLength}});
}

}  // namespace

std::vector<Tile> Tiles(Rect r, const Engine::Sprite& sprite, float scale, bool fillCenter) {
  const Vector4 b = sprite.Border();  // left, bottom, right, top pixels
  const Rect uv = sprite.UvRect();
  const Rect px = sprite.TextureRect();
  std::vector<Tile> out;
  const float centreWidth = px.width - b.x - b.z;
  const float centreHeight = px.height - b.y - b.w;
  if (b == Vector4{0, 0, 0, 0} || centreWidth <= 0 || centreHeight <= 0) {
    TileRegion(out, r, uv, Vector2{px.width, px.height} * scale, true, true);
    return out;
  }
  // Borders as a sliced image keeps them: at their size, shrunk when the rect is smaller.
  const float xs[4] = {r.x, r.x + std::min(b.x * scale, r.width / 2), r.XMax() - std::min(b.z * scale, r.width / 2),
                       r.XMax()};
  const float ys[4] = {r.y, r.y + std::min(b.y * scale, r.height / 2), r.YMax() - std::min(b.w * scale, r.height / 2),
                       r.YMax()};
  const float us[4] = {uv.x, uv.x + uv.width * b.x / px.width, uv.XMax() - uv.width * b.z / px.width, uv.XMax()};
  const float vs[4] = {uv.y, uv.y + uv.height * b.y / px.height, uv.YMax() - uv.height * b.w / px.height, uv.YMax()};
  const Vector2 centreTile = Vector2{centreWidth, centreHeight} * scale;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      TileRegion(out, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                 {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, centreTile, column == 1,
                 row == 1);
    }
  return out;
}

}  // namespace Engine::UI::ImageTiling
