#pragma once
// ImageFill: the part of a filled image that shows, as convex polygons in the unit square
// ((0,0) bottom-left to (1,1) top-right), each listed clockwise like a quad's corners.
// Radial sweeps are measured in that square rather than in the rect, so a half Radial90
// stops on the diagonal whatever the rect's aspect, and the covered share of the rect is
// the same for every aspect.
//
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the middle of the edge
// 0 bottom, 1 left, 2 top, 3 right; Radial360 the centre, sweeping from the edge 0 bottom,
// 1 right, 2 top, 3 left.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Image.h"

namespace Engine::UI::ImageFill {

using Polygon = std::vector<Vector2>;

// Nothing for amount 0, the whole square (one polygon) for amount 1.
std::vector<Polygon> VisiblePolygons(Image::FillMethod method, int origin, float amount, bool clockwise);

}  // namespace Engine::UI::ImageFill
