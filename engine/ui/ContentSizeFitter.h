#pragma once
// ContentSizeFitter: sizes its own rectangle to its min or preferred layout size on each
// axis (from its layout group, text or image), e.g. a scroll list's content growing with
// its items.
#include "engine/core/Component.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode mode) { SetLayoutSetting(this, _horizontalFit, mode); }
  FitMode VerticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode mode) { SetLayoutSetting(this, _verticalFit, mode); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override { MarkLayoutDirty(GetGameObject()); }
  void OnDisable() override { MarkLayoutDirty(GetGameObject()); }

 private:
  void Fit(int axis);
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;

  static const bool registered;
};

}  // namespace Engine::UI
