/*
 * Turns banner positions and sizes into names and back, and works out the pixel rectangle a banner
 * covers. Two constant tables drive both name directions through shared templates, so a value and
 * its text are paired in one place. BannerRect takes its size from AdSizeInDp, scales it by the
 * screen density and then places it; nothing here keeps state.
 */
#include "engine/sdk/AdPosition.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine::Sdk {

namespace {
// Undefined stays in the last row because NameOf falls back to that row for a value it cannot
// find.
constexpr std::array<std::pair<AdPosition, const char*>, 10> kPositions{{{AdPosition::TopCenter, "TopCenter"},
                                                                         {AdPosition::TopLeft, "TopLeft"},
                                                                         {AdPosition::TopRight, "TopRight"},
                                                                         {AdPosition::BottomCenter, "BottomCenter"},
                                                                         {AdPosition::BottomLeft, "BottomLeft"},
                                                                         {AdPosition::BottomRight, "BottomRight"},
                                                                         {AdPosition::MiddleCenter, "MiddleCenter"},
                                                                         {AdPosition::MiddleLeft, "MiddleLeft"},
                                                                         {AdPosition::MiddleRight, "MiddleRight"},
                                                                         {AdPosition::Undefined, "Undefined"}}};
constexpr std::array<std::pair<AdSize, const char*>, 4> kSizes{{{AdSize::Unset, "Unset"},
                                                                {AdSize::Banner, "Banner"},
                                                                {AdSize::Leaderboard, "Leaderboard"},
                                                                {AdSize::MediumRectangle, "MediumRectangle"}}};

template <typename E, std::size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
  for (const auto& [v, name] : table)
    if (v == value) return name;
  return table.back().second;
}
// The match is exact, including case; on failure out keeps the value it had.
template <typename E, std::size_t N>
bool Parse(const std::array<std::pair<E, const char*>, N>& table, std::string_view name, E& out) {
  for (const auto& [v, text] : table)
    if (name == text) {
      out = v;
      return true;
    }
  return false;
}
}  // namespace

const char* AdPositionName(AdPosition position) { return NameOf(kPositions, position); }
bool TryParseAdPosition(std::string_view name, AdPosition& out) { return Parse(kPositions, name, out); }
const char* AdSizeName(AdSize size) { return NameOf(kSizes, size); }
bool TryParseAdSize(std::string_view name, AdSize& out) { return Parse(kSizes, name, out); }

Vector2 AdSizeInDp(AdSize size) {
  switch (size) {
    case AdSize::Leaderboard: return {728, 90};
    case AdSize::MediumRectangle: return {300, 250};
    // Unset shares the Banner size, so a size not yet chosen still gives a rectangle with an area.
    default: return {320, 50};
  }
}

// Example: Banner at BottomCenter on a 1080 by 1920 screen at 320 dpi has scale 2, so it is 640 by
// 100 at x 220, y 1820.
Rect BannerRect(AdPosition position, AdSize size, int screenWidth, int screenHeight, float dpi) {
  // A density of zero or less counts as 160 dpi, one pixel per dp.
  const float scale = dpi > 0 ? dpi / 160.0f : 1.0f;
  const Vector2 dp = AdSizeInDp(size);
  const float w = std::round(dp.x * scale), h = std::round(dp.y * scale);
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  // Starts at bottom-centre, so the cases below change only the coordinates that differ from it.
  float x = std::round((W - w) * 0.5f), y = H - h;
  switch (position) {
    case AdPosition::TopLeft:
      x = 0;
      y = 0;
      break;
    case AdPosition::TopCenter: y = 0; break;
    case AdPosition::TopRight:
      x = W - w;
      y = 0;
      break;
    case AdPosition::MiddleLeft:
      x = 0;
      y = std::round((H - h) * 0.5f);
      break;
    case AdPosition::MiddleCenter: y = std::round((H - h) * 0.5f); break;
    case AdPosition::MiddleRight:
      x = W - w;
      y = std::round((H - h) * 0.5f);
      break;
    case AdPosition::BottomLeft: x = 0; break;
    case AdPosition::BottomRight: x = W - w; break;
    default: break;  // bottom-centre, undefined
  }
  // Runs after the switch so that it overrides left and right alignment too: a 1456 pixel wide
  // Leaderboard on a 1080 pixel screen gets x -188 and overhangs both sides equally.
  if (w > W) x = std::round((W - w) * 0.5f);
  return {x, y, w, h};
}

}  // namespace Engine::Sdk
