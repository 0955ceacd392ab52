/*
 * Resizes an object's own rectangle to its minimum or preferred layout size, width through Fit(0)
 * and height through Fit(1). An unconstrained axis keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::Awake() { RectTransform::Ensure(GetGameObject()); }

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Ensure(GetGameObject());
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
  // The cast relies on RectTransform::Axis numbering the horizontal axis 0 and the vertical 1.
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Engine::UI
