#include "engine/sdkview/SdkOverlay.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/PaintList.h"
#include "engine/sdkview/SdkPainter.h"
#include "engine/sdkview/SdkTapRouter.h"
#include "engine/ui/UISystem.h"

namespace Engine::SdkView {

namespace {
constexpr int kAfterDevices = 500;  // Input stage: after the devices sampled, before the UI lays out
}  // namespace

SdkOverlay::SdkOverlay() {
  Runtime::Current().AddStageHandler(FrameStage::Input, [this] { RoutePresses(); }, kAfterDevices);
  PaintList::Current().Painting().Add(Delegate<void(PaintList&)>(&SdkPainter::Paint));
  UI::UISystem::Get().SetPointerBlocker([this](Vector2 point) { return Blocks(point); });
}

void SdkOverlay::Install() { Runtime::Current().GetSystem<SdkOverlay>(); }

void SdkOverlay::RoutePresses() {
  _taken.clear();
  std::vector<Vector2> presses;
  for (const Touch& touch : Input::Touches())
    if (touch.phase == TouchPhase::Began) presses.push_back(touch.position);
  // Fingers also move the simulated mouse; only a real mouse press counts on its own.
  if (Input::TouchCount() == 0 && Input::GetMouseButtonDown(0)) {
    const Vector3 mouse = Input::MousePosition();
    presses.push_back({mouse.x, mouse.y});
  }
  for (Vector2 press : presses) {
    try {
      if (SdkTapRouter::Route(press)) _taken.push_back(press);
    } catch (const std::exception& e) {
      Log::Error(std::string("A tap on an SDK surface failed: ") + e.what());
    }
  }
}

bool SdkOverlay::Blocks(Vector2 screenPoint) const {
  for (Vector2 taken : _taken)
    if (glm::distance(taken, screenPoint) < 0.5f) return true;
  return SdkTapRouter::Covers(screenPoint);
}

}  // namespace Engine::SdkView
