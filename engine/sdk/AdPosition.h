#pragma once
// Banner positions and sizes, numbered as the mediation SDK numbers them, and where a banner
// of a size lands on a screen. Rectangles are in screen pixels with the origin at the top-left
// corner and y growing downwards, as the SDK reports them.
#include <string_view>

#include "engine/core/MathTypes.h"

namespace Engine::Sdk {

enum class AdPosition {
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5,
  MiddleCenter = 6,
  MiddleLeft = 7,
  MiddleRight = 8,
  Undefined = 9
};
const char* AdPositionName(AdPosition position);
bool TryParseAdPosition(std::string_view name, AdPosition& out);

// Unset (0) is what a builder holds before a size is chosen.
enum class AdSize { Unset = 0, Banner = 1, Leaderboard = 2, MediumRectangle = 3 };
const char* AdSizeName(AdSize size);
bool TryParseAdSize(std::string_view name, AdSize& out);

// Density-independent size (1 dp = 1 px at 160 dpi): 320×50, 728×90, 300×250.
Vector2 AdSizeInDp(AdSize size);
// The banner's rectangle on a screen of that size and density. An undefined position is
// bottom-centre; a banner wider than the screen keeps its size and is centred.
Rect BannerRect(AdPosition position, AdSize size, int screenWidth, int screenHeight, float dpi);

}  // namespace Engine::Sdk
