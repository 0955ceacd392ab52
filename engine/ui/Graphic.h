#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, texts). It owns the
// colour, takes part in pointer hit-tests when raycastTarget is set, and carries the tint
// that selectable transitions and toggles apply on top of the colour.
//
// A graphic is hit when it is active and enabled, under an enabled canvas, the point lies in
// its rectangle (grown by raycastPadding), and every raycast filter at and above it (canvas
// groups, masks) accepts the point. Filters above a nested canvas with overrideSorting still
// apply; canvas groups above a group with ignoreParentGroups do not.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine::UI {

class Canvas;
class IUICamera;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  Vector4 RaycastPadding() const { return _raycastPadding; }  // left, bottom, right, top
  void SetRaycastPadding(Vector4 padding) { _raycastPadding = padding; }

  RectTransform* GetRectTransform() const;
  Canvas* GetCanvas() const;

  // The tint of transitions; the fade itself is immediate (the duration is for painters
  // that animate it).
  Color TintColor() const { return _tint; }
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // colour x tint x the alpha of the canvas groups above: what the painter draws.
  Color EffectiveColor() const { return EffectiveColor(_color); }
  // Another colour (a text run's) under the same tint and groups.
  Color EffectiveColor(Color base) const;

  // True when a pointer at the screen point hits this graphic (see the header).
  bool IsHitBy(Vector2 screenPoint, const IUICamera* eventCamera) const;
  // The filters only (rectangle not tested).
  bool PassesRaycastFilters(Vector2 screenPoint, const IUICamera* eventCamera) const;

  virtual void SetNativeSize() {}

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  // A graphic's size counts in its group's layout.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Color::White();
  bool _raycastTarget = true;
  Vector4 _raycastPadding{0, 0, 0, 0};
  Color _tint = Color::White();

  static const bool registered;
};

}  // namespace Engine::UI
