/*
 * Compares the screen orientation with the last one seen on every update and fires a shared event
 * when it flips between landscape and portrait. The event sits outside the agent object and is
 * reached through static calls, while the agent keeps the remembered orientation. Adding a handler
 * enables the agent, and removing the last one disables it.
 */
#include "framework/core/OrientationMonitor.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace ORBEX {
namespace {

SafeEvent<void()>& Changed() {
  static SafeEvent<void()> changed;
  return changed;
}

const bool resetWithRuntime = [] {
  // The event is a function static and outlives a runtime, so the reset hook drops handlers left
  // from the previous one.
  Engine::Runtime::AddResetHook([] { Changed().Clear(); });
  return true;
}();

bool MayTurnBetweenLandscapeAndPortrait() {
  using Engine::Screen;
  bool landscape = Screen::AutorotateToLandscapeLeft() || Screen::AutorotateToLandscapeRight();
  bool portrait = Screen::AutorotateToPortrait() || Screen::AutorotateToPortraitUpsideDown();
  return landscape && portrait;
}

}  // namespace

void OrientationMonitor::AddChangedHandler(SafeEvent<void()>::Handler handler) {
  if (!MayTurnBetweenLandscapeAndPortrait()) return;
  CheckAgent();
  Instance()->SetEnabled(true);
  Changed() += std::move(handler);
}

void OrientationMonitor::RemoveChangedHandler(const SafeEvent<void()>::Handler& handler) {
  Changed() -= handler;
  if (Changed().Count() == 0 && Instance()) Instance()->SetEnabled(false);
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  return Instance()->_landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
  auto o = Engine::Screen::Orientation();
  return o == Engine::ScreenOrientation::LandscapeLeft || o == Engine::ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::Awake() {
  AgentObject<OrientationMonitor>::Awake();
  _landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
  if (Changed().Count() == 0) return;
  bool now = CheckLandscapeOrientation();
  if (now == _landscape) return;
  // Stored before the event fires, so a handler that calls IsLandscape gets the new value.
  _landscape = now;
  Changed().Invoke();
}

}  // namespace ORBEX
