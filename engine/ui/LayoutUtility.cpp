/*
 * Reads a rect transform's layout size on one axis by searching the layout elements of its object.
 * The public calls pick which value to ask for, width for axis 0 and height for any other, and
 * share one search. Nothing is recalculated here, so a layout group's totals are only as fresh as
 * its last layout input.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

namespace {
float Property(const RectTransform* rect, float (*get)(const ILayoutElement&), float fallback) {
  if (!rect) return fallback;
  float value = fallback;
  int priority = -1000000;
  for (const auto& e : rect->Parts().Elements()) {
    if (e.component->IsDestroyRequested()) continue;
    if (e.isBehaviour && !e.component->IsActiveAndEnabled()) continue;
    const float v = get(*e.part);
    if (v < 0) continue;
    const int p = e.part->LayoutPriority();
    // With 30 at priority 0 and 20 at priority 1 the result is 20, and another element with 25 at
    // priority 1 raises it to 25.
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
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float preferred = axis == 0 ? Property(
                                          rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                    : Property(
                                          rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // A minimum of 50 with a preferred size of 40 gives 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace Engine::UI
