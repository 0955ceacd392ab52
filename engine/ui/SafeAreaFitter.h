#pragma once
// SafeAreaFitter: keeps its rectangle on the screen's safe area (Screen::SafeArea), for a
// panel directly under a screen-space canvas: its anchors become the safe area's share of
// the screen and its offsets zero, on every layout pass.
#include "engine/core/Component.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class SafeAreaFitter : public Behaviour, public ILayoutSelfController {
 public:
  void SetLayoutHorizontal() override { Apply(); }
  void SetLayoutVertical() override {}
  void Apply();

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnEnable() override { MarkLayoutDirty(GetGameObject()); }
  void OnDisable() override { MarkLayoutDirty(GetGameObject()); }

 private:
  static const bool registered;
};

}  // namespace Engine::UI
