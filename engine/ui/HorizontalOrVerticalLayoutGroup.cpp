/*
 * Shares the layout arithmetic of rows and columns, with a flag choosing the direction.
 * CalcAlongAxis combines the children's sizes into totals, and SetChildrenAlongAxis reads those
 * totals back to divide the real size. For each axis the calculation must therefore run before the
 * placement, with the same direction flag. Both use ChildSizes, which keeps the totals consistent
 * with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    // An uncontrolled child reports its size delta as both min and preferred, so the interpolation
    // between them cannot change it.
    min = child->SizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis runs across the children: vertical for a row, horizontal for a column.
  // Sizes across take the maximum, sizes along are summed.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = RectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a spacing after every child, so the one after the last is taken off.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = Rect()->GetRect().Size()[axis];
  const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  const float alignmentOnAxis = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  // Copied so that reversing leaves the group's own child list in order.
  std::vector<RectTransform*> children = RectChildren();
  if (_reverseArrangement) std::reverse(children.begin(), children.end());
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());

  if (alongOtherAxis) {
    const float innerSize = size - padding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // The upper bound is never below min, as std::clamp requires. With size 100, padding 20, min
      // 10 and preferred 50, a child gets 50, or 80 if it is flexible.
      const float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      const float start = StartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->SizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float itemFlexibleMultiplier = 0;
  // Surplus is shared by flexible weight: size 300, two children preferring 100, spacing 10 and
  // weights of 1 leave 90, so each grows by 45 to 145.
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0) position = StartOffset(axis, TotalPreferred(axis) - padding);
    else itemFlexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  // The test avoids dividing zero by zero. With totals of 110 min and 210 preferred, size 160
  // gives 0.5; below 110 the factor stays 0 and children overflow at their min sizes.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      // The child keeps its size and is aligned within its share: a share of 80, a child of 50 and
      // alignment 0.5 shift it by 15.
      const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, position + offsetInCell);
    }
    // Advances by the share, not the child's own size, so uncontrolled children remain spread out.
    position += childSize + _spacing;
  }
}

}  // namespace Engine::UI
