/*
 * Resizes the object's RectTransform to a width-to-height ratio, either deriving one side from the
 * other or fitting inside or covering the parent.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void AspectRatioFitter::Awake() { RectTransform::Ensure(GetGameObject()); }

void AspectRatioFitter::Apply() {
  RectTransform* rt = RectTransform::Ensure(GetGameObject());
  // The floor keeps the divisions below from dividing by zero or a negative ratio.
  const float ratio = _aspectRatio > 0.001f ? _aspectRatio : 0.001f;
  switch (_aspectMode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->GetRect().width / ratio);
      return;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->GetRect().height * ratio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const Vector2 parent = rt->ParentRectangle().Size();
      Vector2 size{parent.y * ratio, parent.y};
      const bool tooWide = size.x > parent.x;
      // For a 200x100 parent and ratio 1, the height-based size is 100x100. Fitting keeps it;
      // enveloping switches to the width-based 200x200.
      if ((_aspectMode == AspectMode::FitInParent) == tooWide) size = {parent.x, parent.x / ratio};
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({1, 1});
      rt->SetAnchoredPosition({0, 0});
      // With anchors stretched to the parent's corners, the size delta is the difference from the
      // parent's size.
      rt->SetSizeDelta(size - parent);
      return;
    }
  }
}

}  // namespace Engine::UI
