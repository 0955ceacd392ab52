/*
 * Gives drawable components their tint arithmetic and their pointer hit test. Enabling or
 * disabling marks the layout dirty. Tint and group alpha affect only the resulting colour, while
 * hits go through the rectangle and then the filters up the hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void Graphic::Awake() { RectTransform::Ensure(GetGameObject()); }
void Graphic::OnEnable() { MarkLayoutDirty(GetGameObject()); }
void Graphic::OnDisable() { MarkLayoutDirty(GetGameObject()); }

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Ensure(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return FindCanvas(GetGameObject()); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  // Without useAlpha the current tint alpha stays, so an earlier CrossFadeAlpha survives a
  // colour-only change.
  _tint = {target.r, target.g, target.b, useAlpha ? target.a : _tint.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { _tint.a = alpha; }

Color Graphic::EffectiveColor(Color base) const {
  const float groupAlpha = CanvasGroup::CombinedAlpha(GetGameObject());
  // Alphas multiply: base 0.8, tint 0.5 and groups 0.5 give 0.2.
  return {base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * groupAlpha};
}

// Walks from this object to the root and stops at the first rejection. Disabled or dying filters
// have no say.
bool Graphic::PassesRaycastFilters(Vector2 screenPoint, const IUICamera* eventCamera) const {
  bool groupsIgnored = false;
  for (const Transform* t = GetTransform(); t; t = t->Parent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
      if (!filter || component->IsDestroyRequested()) continue;
      if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->Enabled())
        continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
        if (groupsIgnored) continue;
        // Set before the group's own test below, so this group still votes; only canvas groups met
        // later are skipped, while other filters keep applying.
        if (group->IgnoreParentGroups()) groupsIgnored = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  }
  return true;
}

bool Graphic::IsHitBy(Vector2 screenPoint, const IUICamera* eventCamera) const {
  // The canvas check also protects GraphicRaycaster::Visit, which dereferences GetCanvas() after a
  // hit without testing it.
  if (!IsActiveAndEnabled() || !_raycastTarget || !GetCanvas()) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera,
                                                          _raycastPadding))
    return false;
  return PassesRaycastFilters(screenPoint, eventCamera);
}

}  // namespace Engine::UI
