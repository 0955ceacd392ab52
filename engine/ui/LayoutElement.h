/*
 * Holds size overrides as plain fields, read back through the ILayoutElement and ILayoutIgnorer
 * getters. The setters go through SetLayoutSetting, which ignores an equal value and otherwise
 * stores the new one and marks the root canvas's layout dirty. Enabling or disabling the component
 * marks it too.
 */
#pragma once
// LayoutElement: overrides the sizes an object reports to its layout group (a negative
// value leaves the others' value), or takes the object out of the layout (ignoreLayout).
// Its priority 1 beats graphics and groups (priority 0).
#include "engine/core/Component.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool value) { SetLayoutSetting(this, _ignoreLayout, value); }
  // Nothing to work out in either direction: the getters return the stored settings as they are.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return _minWidth; }
  // Calling this twice with 50 marks the tree once. Assigning the field directly would change the
  // size without telling the canvas.
  void SetMinWidth(float v) { SetLayoutSetting(this, _minWidth, v); }
  float PreferredWidth() const override { return _preferredWidth; }
  void SetPreferredWidth(float v) { SetLayoutSetting(this, _preferredWidth, v); }
  float FlexibleWidth() const override { return _flexibleWidth; }
  void SetFlexibleWidth(float v) { SetLayoutSetting(this, _flexibleWidth, v); }
  float MinHeight() const override { return _minHeight; }
  void SetMinHeight(float v) { SetLayoutSetting(this, _minHeight, v); }
  float PreferredHeight() const override { return _preferredHeight; }
  void SetPreferredHeight(float v) { SetLayoutSetting(this, _preferredHeight, v); }
  float FlexibleHeight() const override { return _flexibleHeight; }
  void SetFlexibleHeight(float v) { SetLayoutSetting(this, _flexibleHeight, v); }
  int LayoutPriority() const override { return _layoutPriority; }
  void SetLayoutPriority(int v) { SetLayoutSetting(this, _layoutPriority, v); }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override { MarkLayoutDirty(GetGameObject()); }
  void OnDisable() override { MarkLayoutDirty(GetGameObject()); }

 private:
  bool _ignoreLayout = false;
  // Starts negative, meaning no override; 0 would be a real override that asks for no size.
  float _minWidth = -1, _minHeight = -1;
  float _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
  int _layoutPriority = 1;

  static const bool registered;
};

}  // namespace Engine::UI
