/*
 * Hooks the SDK views into the engine: the constructor registers the painter, the input overlay
 * and the UI pointer blocker, and Install sets this off by fetching the system.
 */
#include "engine/sdkview/SdkOverlay.h"

#include "engine/input/InputSystem.h"
#include "engine/render/PaintList.h"
#include "engine/sdkview/SdkPainter.h"
#include "engine/sdkview/SdkTapRouter.h"
#include "engine/ui/UISystem.h"

namespace Engine::SdkView {

SdkOverlay::SdkOverlay() {
  PaintList::Current().Painting().Add(Delegate<void(PaintList&)>(&SdkPainter::Paint));
  InputSystem::Current().SetOverlay({.takesAllInput = &SdkTapRouter::TakesAllInput,
                                     .takePress = &SdkTapRouter::Route,
                                     .keyDown = &SdkTapRouter::KeyDown});
  UI::UISystem::Get().SetPointerBlocker(&SdkTapRouter::Covers);
}

// The runtime keeps one overlay, so repeated calls do not register the painter again.
void SdkOverlay::Install() { Runtime::Current().GetSystem<SdkOverlay>(); }

}  // namespace Engine::SdkView
