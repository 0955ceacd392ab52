/*
 * Turns screen size or dpi into a scale factor and hands it to the root canvas on the same object.
 * ComputeScaleFactor only calculates, from its arguments and the settings; Apply reads the real
 * screen and writes the result. The setters just store values, so a change shows at the next
 * Apply.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    case ScaleMode::ScaleWithScreenSize: {
      // Guards the divisions and the logarithms below, which need positive ratios.
      if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
      const float w = screen.x / _referenceResolution.x;
      const float h = screen.y / _referenceResolution.y;
      switch (_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
          // Blending logarithms lets opposite ratios cancel. With reference 800 x 600 and screen
          // 1600 x 300, w is 2 and h is 0.5; match 0.5 gives 2^0 = 1, where a plain average would
          // give 1.25. For the same screen Expand gives 0.5 and Shrink gives 2.
          const float logWeighted = std::log2(w) + (std::log2(h) - std::log2(w)) * match;
          return std::exp2(logWeighted);
        }
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      // A dpi of zero or less counts as unknown and uses the fallback.
      const float screenDpi = dpi > 0 ? dpi : _fallbackScreenDPI;
      float unitDpi = 72.0f;
      switch (_physicalUnit) {
        case Unit::Centimeters: unitDpi = 2.54f; break;
        case Unit::Millimeters: unitDpi = 25.4f; break;
        case Unit::Inches: unitDpi = 1.0f; break;
        case Unit::Points: unitDpi = 72.0f; break;
        case Unit::Picas: unitDpi = 6.0f; break;
      }
      // Yields pixels per unit: at 96 dpi a point is 96 / 72 = 1.33 pixels.
      return screenDpi / unitDpi;
    }
  }
  return 1.0f;
}

void CanvasScaler::Apply() {
  auto* canvas = GetGameObject()->GetComponent<Canvas>();
  // Nested canvases are scaled through their root, and world-space ones keep the scale of their
  // own transform.
  if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  canvas->SetScaleFactor(ComputeScaleFactor(screen, Screen::Dpi()));
  canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
}

namespace {
// The && chain fits three registrations into one initialiser; each runs only if the one before
// returned true.
const bool names = EnumNames<CanvasScaler::ScaleMode>::Register(
                       {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                        {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
                        {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}}) &&
                   EnumNames<CanvasScaler::ScreenMatchMode>::Register(
                       {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                        {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
                        {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}}) &&
                   EnumNames<CanvasScaler::Unit>::Register({{CanvasScaler::Unit::Centimeters, "Centimeters"},
                                                            {CanvasScaler::Unit::Millimeters, "Millimeters"},
                                                            {CanvasScaler::Unit::Inches, "Inches"},
                                                            {CanvasScaler::Unit::Points, "Points"},
                                                            {CanvasScaler::Unit::Picas, "Picas"}});
}  // namespace

}  // namespace Engine::UI
