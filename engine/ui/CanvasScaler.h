#pragma once
// CanvasScaler: picks the scale factor of the root canvas on its object every layout pass.
//   ConstantPixelSize     scaleFactor as set
//   ScaleWithScreenSize   from the screen against referenceResolution:
//                           MatchWidthOrHeight  2^lerp(log2(w/rw), log2(h/rh), match)
//                           Expand              min(w/rw, h/rh): the reference area always fits
//                           Shrink              max(w/rw, h/rh): the screen is always covered
//   ConstantPhysicalSize  screen dpi over the dpi of the chosen unit
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine::UI {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode UiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
  ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
  Unit PhysicalUnit() const { return _physicalUnit; }
  void SetPhysicalUnit(Unit unit) { _physicalUnit = unit; }
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }

  // The factor for a screen of the given size and dpi under the current settings.
  float ComputeScaleFactor(Vector2 screen, float dpi) const;
  // Applies the factor to the canvas on this object (run by the layout pass).
  void Apply();

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.0f;
  Vector2 _referenceResolution{800, 600};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0.0f;
  Unit _physicalUnit = Unit::Points;
  float _fallbackScreenDPI = 96.0f;
  float _referencePixelsPerUnit = 100.0f;

  static const bool registered;
};

}  // namespace Engine::UI
