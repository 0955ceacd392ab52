#pragma once
// Image: a sprite (or a plain colour without one) in the rectangle.
//   Simple   the sprite stretched over the rectangle (preserveAspect fits it inside)
//   Sliced   borders kept at their size, the centre stretched
//   Tiled    the sprite repeated at its size (a bordered sprite's centre and edges)
//   Filled   only fillAmount (0..1) of it, by fillMethod from fillOrigin
// Its preferred layout size is the sprite's size in canvas units.
// In data files the mode is the field "imageType" ("type" names the component).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method: Horizontal 0 left 1 right; Vertical 0 bottom 1 top;
  // Radial90 0 bottom-left 1 top-left 2 top-right 3 bottom-right; Radial180 0 bottom 1 left
  // 2 top 3 right; Radial360 0 bottom 1 right 2 top 3 left.

  const std::shared_ptr<Engine::Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { SetLayoutSetting(this, _sprite, std::move(sprite)); }
  // Shown instead of the sprite while set (sprite-swap transitions).
  const std::shared_ptr<Engine::Sprite>& OverrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
  void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) {
    SetLayoutSetting(this, _overrideSprite, std::move(sprite));
  }
  Type GetType() const { return _type; }
  void SetType(Type type) { SetLayoutSetting(this, _type, type); }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool value) { _fillClockwise = value; }
  bool FillCenter() const { return _fillCenter; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value) { _preserveAspect = value; }

  // Canvas units per sprite pixel.
  float PixelsPerUnitScale() const;
  // The local rectangle the sprite covers (smaller than the rect under preserveAspect).
  Rect DrawRect() const;
  void SetNativeSize() override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 private:
  std::shared_ptr<Engine::Sprite> _sprite;
  std::shared_ptr<Engine::Sprite> _overrideSprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1.0f;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;

  static const bool registered;
};

}  // namespace Engine::UI
