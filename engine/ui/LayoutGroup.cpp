/*
 * Gathers the children a layout group arranges and turns alignment and padding into child
 * positions. Calculating the horizontal input refills the shared child list, so that call has to
 * come before anything in the same pass that reads the list. Sizes and totals are kept per axis,
 * with 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutGroup::Awake() { RectTransform::Ensure(GetGameObject()); }

RectTransform* LayoutGroup::Rect() const { return RectTransform::Ensure(GetGameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _rectChildren.clear();
  for (Transform* child : GetTransform()->Children()) {
    GameObject* go = child->GetGameObject();
    if (!go->ActiveInHierarchy()) continue;
    auto* rt = RectTransform::Of(go);
    if (!rt) continue;
    bool ignored = false;
    // One ignorer in force is enough to drop the child; a disabled behaviour or one being
    // destroyed has no say.
    for (const auto& i : rt->Parts().Ignorers()) {
      if (i.component->IsDestroyRequested()) continue;
      if ((!i.isBehaviour || i.component->IsActiveAndEnabled()) && i.part->IgnoreLayout()) ignored = true;
    }
    if (!ignored) _rectChildren.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  const float available = Rect()->GetRect().Size()[axis];
  // Width 300, padding 10 and 20 and a block of 110 leave a surplus of 160, so a centred block
  // starts at 10 + 80 = 90. An oversized block gives a negative surplus.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
  // The child's size is read before the other overload's null check, so it must not be null here.
  SetChildAlongAxis(child, axis, position, child->SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                       size);
}

}  // namespace Engine::UI
