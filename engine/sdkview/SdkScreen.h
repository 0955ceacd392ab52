#pragma once
// The SDK stand-ins give rects in pixels from the top-left corner; paint lists and input
// count from the bottom-left. These convert between the two for the current screen.
#include "engine/core/Application.h"
#include "engine/core/MathTypes.h"

namespace Engine::SdkView {

inline Rect FromTopLeft(Rect rect) {
  return {rect.x, static_cast<float>(Screen::Height()) - rect.y - rect.height, rect.width, rect.height};
}

inline Vector2 ToTopLeft(Vector2 bottomLeftPoint) {
  return {bottomLeftPoint.x, static_cast<float>(Screen::Height()) - bottomLeftPoint.y};
}

}  // namespace Engine::SdkView
