/*
 * Converts the safe area from pixels to fractions of the screen and pins the object's
 * RectTransform to them.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void SafeAreaFitter::Awake() { RectTransform::Ensure(GetGameObject()); }

void SafeAreaFitter::Apply() {
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // Keeps the previous anchors when there is no screen size to divide by.
  if (width <= 0 || height <= 0) return;
  const Rect safe = Screen::SafeArea();
  const Vector2 min{std::clamp(safe.x / width, 0.0f, 1.0f), std::clamp(safe.y / height, 0.0f, 1.0f)};
  // Using min as the lower bound keeps the anchors from crossing.
  const Vector2 max{std::clamp(safe.XMax() / width, min.x, 1.0f), std::clamp(safe.YMax() / height, min.y, 1.0f)};
  RectTransform* rt = RectTransform::Ensure(GetGameObject());
  rt->SetAnchorMin(min);
  rt->SetAnchorMax(max);
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace Engine::UI
