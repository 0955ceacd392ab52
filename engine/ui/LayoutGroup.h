#pragma once
// LayoutGroup: the base of components that place their children: the padding inside the
// rectangle, the alignment of the children's block, and the children taking part (active,
// with a rect transform, not ignoring layout). It reports its own sizes (from its children)
// as a layout element, so groups nest and fitters can size them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
  using IsDataStruct = void;
  int left = 0, right = 0, top = 0, bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
 public:
  const RectOffset& Padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { SetLayoutSetting(this, _padding, padding); }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { SetLayoutSetting(this, _childAlignment, alignment); }

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }
  int LayoutPriority() const override { return 0; }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override { MarkLayoutDirty(GetGameObject()); }
  void OnDisable() override { MarkLayoutDirty(GetGameObject()); }

  RectTransform* Rect() const;
  const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float TotalMin(int axis) const { return _totalMin[axis]; }
  float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
  float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
  float AlignmentOnAxis(int axis) const;
  // Where a block of `requiredSpaceWithoutPadding` starts inside the padding, aligned.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child to the top-left and places it at `position` from that corner.
  static void SetChildAlongAxis(RectTransform* child, int axis, float position);
  static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _rectChildren;  // valid during one layout pass
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};

  static const bool registered;
};

}  // namespace Engine::UI
