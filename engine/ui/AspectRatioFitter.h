#pragma once
// AspectRatioFitter: keeps its rectangle at aspectRatio (width / height):
//   WidthControlsHeight / HeightControlsWidth  one side follows the other
//   FitInParent       the largest such rectangle inside the parent
//   EnvelopeParent    the smallest such rectangle covering the parent
#include "engine/core/Component.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode GetAspectMode() const { return _aspectMode; }
  void SetAspectMode(AspectMode mode) { SetLayoutSetting(this, _aspectMode, mode); }
  float AspectRatio() const { return _aspectRatio; }
  void SetAspectRatio(float ratio) { SetLayoutSetting(this, _aspectRatio, ratio > 0.001f ? ratio : 0.001f); }

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { Apply(); }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override { MarkLayoutDirty(GetGameObject()); }
  void OnDisable() override { MarkLayoutDirty(GetGameObject()); }

 private:
  void Apply();
  AspectMode _aspectMode = AspectMode::None;
  float _aspectRatio = 1.0f;

  static const bool registered;
};

}  // namespace Engine::UI
