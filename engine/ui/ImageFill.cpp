#include "engine/ui/ImageFill.h"

#include <cmath>
#include <numbers>

namespace Engine::UI::ImageFill {

namespace {

struct Point {
  double x, y;
};

// The radial sweep's centre and the range of directions (degrees, counter-clockwise from
// +x) that covers the square from it.
struct Sweep {
  Point centre;
  double low, range;
};

Sweep RadialSweep(Image::FillMethod method, int origin) {
  switch (method) {
    case Image::FillMethod::Radial90: {
      constexpr Sweep corners[4] = {{{0, 0}, 0, 90}, {{0, 1}, 270, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
      return corners[origin];
    }
    case Image::FillMethod::Radial180: {
      constexpr Sweep edges[4] = {{{0.5, 0}, 0, 180}, {{0, 0.5}, 270, 180}, {{0.5, 1}, 180, 180}, {{1, 0.5}, 90, 180}};
      return edges[origin];
    }
    default: {
      constexpr double starts[4] = {270, 0, 90, 180};
      return {{0.5, 0.5}, starts[origin], 360};
    }
  }
}

Polygon Whole() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

// Keeps the part of a convex polygon where side(p) >= 0.
template <typename Side>
std::vector<Point> ClipBy(const std::vector<Point>& polygon, Side side) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      const double t = sa / (sa - sb);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

// The square inside the wedge from `from` to `to` degrees counter-clockwise (at most 180).
Polygon Wedge(Point centre, double from, double to) {
  constexpr double kDegrees = std::numbers::pi / 180;
  const Point start{std::cos(from * kDegrees), std::sin(from * kDegrees)};
  const Point end{std::cos(to * kDegrees), std::sin(to * kDegrees)};
  std::vector<Point> polygon = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  polygon = ClipBy(polygon, [&](Point p) { return start.x * (p.y - centre.y) - start.y * (p.x - centre.x); });
  polygon = ClipBy(polygon, [&](Point p) { return end.y * (p.x - centre.x) - end.x * (p.y - centre.y); });

  // Clipping through a vertex repeats it; a repeated corner would only add an empty quad.
  constexpr double kSame = 1e-9;
  Polygon out;
  for (const Point& p : polygon) {
    const Vector2 v{static_cast<float>(p.x), static_cast<float>(p.y)};
    if (out.empty() || std::abs(out.back().x - v.x) > kSame || std::abs(out.back().y - v.y) > kSame) out.push_back(v);
  }
  while (out.size() > 1 && std::abs(out.back().x - out.front().x) <= kSame &&
         std::abs(out.back().y - out.front().y) <= kSame)
    out.pop_back();
  if (out.size() < 3) return {};
  return out;
}

}  // namespace

std::vector<Polygon> VisiblePolygons(Image::FillMethod method, int origin, float amount, bool clockwise) {
  if (amount <= 0) return {};
  if (amount >= 1) return {Whole()};
  const float a = amount;
  switch (method) {
    case Image::FillMethod::Horizontal:
      if (origin == 1) return {{{1 - a, 0}, {1 - a, 1}, {1, 1}, {1, 0}}};
      return {{{0, 0}, {0, 1}, {a, 1}, {a, 0}}};
    case Image::FillMethod::Vertical:
      if (origin == 1) return {{{0, 1 - a}, {0, 1}, {1, 1}, {1, 1 - a}}};
      return {{{0, 0}, {0, a}, {1, a}, {1, 0}}};
    default: break;
  }
  // Counter-clockwise fills start at the low end of the sweep, clockwise ones at the high end.
  const Sweep sweep = RadialSweep(method, ((origin % 4) + 4) % 4);
  const double angle = sweep.range * amount;
  const double from = clockwise ? sweep.low + sweep.range - angle : sweep.low;
  // Each wedge stays within 180 degrees so that two half-planes bound it.
  std::vector<Polygon> parts;
  const int pieces = angle > 180 ? 2 : 1;
  for (int i = 0; i < pieces; ++i) {
    Polygon part = Wedge(sweep.centre, from + angle * i / pieces, from + angle * (i + 1) / pieces);
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace Engine::UI::ImageFill
