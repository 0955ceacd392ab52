#pragma once
// ImageTiling: where a tiled image's copies of its sprite go. The sprite repeats at its
// native size (sprite pixels times the image's scale) from the rect's bottom-left; the last
// row and column are cut, with their texture coordinates cut to match. A sprite with a
// border keeps the border as a sliced image does, the edges tiling along their length and
// the centre both ways; when the border leaves no centre the whole sprite tiles instead.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

namespace Engine::UI::ImageTiling {

struct Tile {
  Rect position;  // local rect units
  Rect uv;
};

// A tiny sprite over a huge rect would make a vast mesh: past this many tiles per region the
// tiles grow until they fit.
constexpr int kMaxTilesPerRegion = 4096;

std::vector<Tile> Tiles(Rect rect, const Engine::Sprite& sprite, float scale, bool fillCenter);

}  // namespace Engine::UI::ImageTiling
