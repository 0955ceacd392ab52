/*
 * Scales both sides of the movie by one factor, except for Fill, and centres the result.
 */
#include "engine/video/MovieLayout.h"

#include <algorithm>

namespace Engine {

Rect MovieLayout::Place(Vector2Int movieSize, Vector2Int screenSize, MovieScalingMode scaling) {
  const float screenW = float(screenSize.x), screenH = float(screenSize.y);
  // Empty sizes leave here, before the divisions below.
  if (movieSize.x <= 0 || movieSize.y <= 0 || scaling == MovieScalingMode::Fill) return {0, 0, screenW, screenH};
  const float scaleX = screenW / float(movieSize.x), scaleY = screenH / float(movieSize.y);
  float scale = 1;
  // For 160x90 on 300x400 the scales are 1.875 and 4.444; the smaller gives 300x168.75.
  if (scaling == MovieScalingMode::AspectFit) scale = std::min(scaleX, scaleY);
  if (scaling == MovieScalingMode::AspectFill) scale = std::max(scaleX, scaleY);
  const float width = float(movieSize.x) * scale, height = float(movieSize.y) * scale;
  return {(screenW - width) * 0.5f, (screenH - height) * 0.5f, width, height};
}

}  // namespace Engine
