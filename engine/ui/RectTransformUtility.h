#pragma once
// Conversions between screen points and rect transforms. A null camera means an overlay
// canvas, whose world units are screen pixels; otherwise the screen point's camera ray is
// intersected with the rectangle's plane.
#include "engine/core/MathTypes.h"

namespace Engine::UI {

class RectTransform;
class IUICamera;

class RectTransformUtility {
 public:
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const IUICamera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const IUICamera* camera, Vector3& worldPoint);
  // padding grows the rectangle (left, bottom, right, top; negative shrinks).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const IUICamera* camera,
                                           Vector4 padding = {0, 0, 0, 0});
  static Vector2 WorldToScreenPoint(const IUICamera* camera, Vector3 world);
  // The screen-space bounds of a rectangle's corners.
  static Rect ScreenRect(const RectTransform* rect, const IUICamera* camera);
};

}  // namespace Engine::UI
