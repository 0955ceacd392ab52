/*
 * Maps screen points onto a rectangle's plane and world points back to the screen. The containment
 * test builds on the local point, which builds on the world point, so a null rectangle or a missed
 * plane returns false through all three and leaves the output unwritten. ScreenRect goes the other
 * way, projecting the corners with WorldToScreenPoint.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const IUICamera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  // Without a camera the ray starts far back on z and runs along +z through the pixel.
  Vector3 origin{screenPoint.x, screenPoint.y, -1.0e4f};
  Vector3 direction{0, 0, 1};
  if (camera) camera->ScreenPointToRay(screenPoint, origin, direction);
  const Transform* t = rect->GetTransform();
  const Vector3 normal = t->Rotation() * Vector3{0, 0, 1};
  // Near zero when ray and plane are parallel, which would spoil the division below. Its sign is
  // not tested, so the rectangle can be hit from either face.
  const float denominator = glm::dot(direction, normal);
  if (std::abs(denominator) < 1e-6f) return false;  // the ray runs along the plane
  const float distance = glm::dot(t->Position() - origin, normal) / denominator;
  // The plane lies behind the ray's start.
  if (distance < 0) return false;
  worldPoint = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const IUICamera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // Local space undoes the transform's rotation and scale, so the point compares directly with
  // GetRect, and padding counts in local units.
  const Vector3 local = rect->GetTransform()->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const IUICamera* camera, Vector4 padding) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->GetRect();
  // Edges count as inside on every side, so a point on a shared border hits both neighbours'
  // topmost one by sorting rather than falling through a gap.
  return local.x >= r.x - padding.x && local.x <= r.XMax() + padding.z && local.y >= r.y - padding.y &&
         local.y <= r.YMax() + padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const IUICamera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const IUICamera* camera) {
  const auto corners = rect->GetWorldCorners();
  // Starts inverted so that the first corner sets both bounds; a rotated rectangle yields its
  // enclosing upright box.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Engine::UI
