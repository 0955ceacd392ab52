#pragma once
// SdkOverlay: makes the SDK stand-ins visible and tappable in a runtime. Install() paints
// them each frame (SdkPainter), routes this frame's presses from the input devices
// (SdkTapRouter) at the Input stage, and keeps the game's UI from seeing a press that a
// surface took or covers, through the UI system's pointer blocker.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Runtime.h"

namespace Engine::SdkView {

class SdkOverlay final : public RuntimeSystem {
 public:
  SdkOverlay();
  // Once per runtime; later calls do nothing.
  static void Install();

 private:
  void RoutePresses();
  bool Blocks(Vector2 screenPoint) const;

  // Presses taken this frame: the surface may close before the UI reads them.
  std::vector<Vector2> _taken;
};

}  // namespace Engine::SdkView
