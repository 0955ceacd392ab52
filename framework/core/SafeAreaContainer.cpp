/*
 * Turns the pixel safe area into anchor fractions of the screen size. Update polls through the
 * member Refresh, which writes only when the area differs from the last one, while the static
 * Refresh writes regardless. Both end in Apply, which queues itself for the next frame while the
 * screen has no size.
 */
#include "framework/core/SafeAreaContainer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GetScreen.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {

// Without a camera the result is the world origin, and an error is logged on each call.
Engine::Vector3 ToWorld(Engine::Vector2 pixel) {
  Engine::Camera* camera = GetScreen::FindCamera();
  if (!camera) {
    Engine::Log::Error("SafeAreaContainer: no camera to place the safe area in the world");
    return {0, 0, 0};
  }
  return camera->ScreenToWorldPoint({pixel.x, pixel.y, 0});
}

}  // namespace

const bool SafeAreaContainer::registered = Engine::TypeBuilder<SafeAreaContainer>("SafeAreaContainer")
                                               .Base<Engine::Behaviour>()
                                               .Field("ignoreX", &SafeAreaContainer::ignoreX)
                                               .Field("ignoreY", &SafeAreaContainer::ignoreY)
                                               .Done();

void SafeAreaContainer::Awake() {
  container = Engine::UI::RectTransform::Of(GetGameObject());
  if (!container) {
    Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + GetGameObject()->Name());
    SetEnabled(false);
    return;
  }
  Refresh();
}

void SafeAreaContainer::Update() {
  if (container) Refresh();
}

void SafeAreaContainer::Refresh() {
  Engine::Rect area = SafeArea();
  if (area == lastSafeArea || !container) return;
  // Stored before Apply, so on a screen without a size later frames return above instead of
  // queueing a second chain of retries.
  lastSafeArea = area;
  Apply(container, area, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Engine::UI::RectTransform* rect, bool IgnoreX, bool IgnoreY) {
  Apply(rect, SafeArea(), IgnoreX, IgnoreY);
}

void SafeAreaContainer::Apply(Engine::Ref<Engine::UI::RectTransform> rect, Engine::Rect s, bool IgnoreX, bool IgnoreY) {
  if (!rect) return;
  const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  if (w <= 0 || h <= 0) {
    // The retry reads the safe area afresh and repeats the null check on rect.
    NextFrameCall::Add([rect, IgnoreX, IgnoreY] { Apply(rect, SafeArea(), IgnoreX, IgnoreY); });
    return;
  }
  if (IgnoreX) {
    s.x = 0;
    s.width = w;
  }
  if (IgnoreY) {
    s.y = 0;
    s.height = h;
  }
  // For height 2340, y 50 and safe height 2200: min 50 / 2340 = 0.0214, max 2250 / 2340 = 0.9615.
  rect->SetAnchorMin({s.x / w, s.y / h});
  rect->SetAnchorMax({(s.x + s.width) / w, (s.y + s.height) / h});
}

Engine::Rect SafeAreaContainer::SafeArea() { return Engine::Screen::SafeArea(); }
Engine::Vector3 SafeAreaContainer::MinSafeAreaWorld() { return ToWorld({SafeArea().x, SafeArea().y}); }
Engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld() { return ToWorld({SafeArea().XMax(), SafeArea().YMax()}); }
Engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld() { return ToWorld(SafeArea().Center()); }

}  // namespace ORBEX
