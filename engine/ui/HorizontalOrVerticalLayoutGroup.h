#pragma once
// HorizontalOrVerticalLayoutGroup: children in a row (or column) with spacing. Along the
// row each child gets a size between its min and preferred (interpolated by how much room
// there is), plus a share of any surplus by its flexible size; with no flexible child the
// block is aligned instead. Across the row each child is clamped to the inner size. Sizes
// are set only on the axes whose childControl flag is on; otherwise the child keeps its size
// and is only placed. childForceExpand makes every child at least flexible 1.
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutSetting(this, _spacing, spacing); }
  bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool v) { SetLayoutSetting(this, _childForceExpandWidth, v); }
  bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool v) { SetLayoutSetting(this, _childForceExpandHeight, v); }
  bool ChildControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool v) { SetLayoutSetting(this, _childControlWidth, v); }
  bool ChildControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool v) { SetLayoutSetting(this, _childControlHeight, v); }
  bool ReverseArrangement() const { return _reverseArrangement; }
  void SetReverseArrangement(bool v) { SetLayoutSetting(this, _reverseArrangement, v); }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                  float& flexible) const;

  float _spacing = 0;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = false;
  bool _childControlHeight = false;
  bool _reverseArrangement = false;

  static const bool registered;
};

}  // namespace Engine::UI
