#pragma once
// SdkOverlay: makes the SDK stand-ins visible and tappable in a runtime. Install() paints
// them each frame (SdkPainter) and sets them over the game's input (SdkTapRouter): presses
// and keys reach them first, a press they take never reaches the game, and while a
// fullscreen one is up the game gets no input at all. The UI system's pointer blocker keeps
// the game's UI from seeing points they cover.
#include "engine/core/Runtime.h"

namespace Engine::SdkView {

class SdkOverlay final : public RuntimeSystem {
 public:
  SdkOverlay();
  // Once per runtime; later calls do nothing.
  static void Install();
};

}  // namespace Engine::SdkView
