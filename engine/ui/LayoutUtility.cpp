#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

namespace {
float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
  if (!rect) return fallback;
  float value = fallback;
  int priority = -1000000;
  for (const auto& component : rect->GetGameObject()->Components()) {
    auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (!element || component->IsDestroyRequested()) continue;
    if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->IsActiveAndEnabled())
      continue;
    const float v = get(*element);
    if (v < 0) continue;
    const int p = element->LayoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                    : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace Engine::UI
