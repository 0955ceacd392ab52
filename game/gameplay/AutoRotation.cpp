/*
 * Runs each enabled animation as its own coroutine, all started by Launch on the device that runs
 * shared objects. Position and scale go through HandleMovement, which chains Animate passes out
 * and back. Scale can instead advance on fixed steps through HandleMovementScaleFixed, the path
 * that also applies the minimum scale, the axis choice and the pinned edge. Rotation has its own
 * handler, which has no return pass. Start subscribes to master changes, and that callback stops
 * the running routines before launching again, so no progress carries over.
 */
#include "game/gameplay/AutoRotation.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/RoomRole.h"

namespace Game::Scripts::Level {

using Engine::Vector3;
using Settings = AutoRotation::MovementSettings;

namespace {

// Evaluated during static initialisation. The && chain stops at the first Register that returns
// false, leaving the later enums unregistered.
const bool enumsRegistered =
    Engine::EnumNames<AutoRotation::MovementType>::Register({{AutoRotation::MovementType::Position, "Position"},
                                                             {AutoRotation::MovementType::Rotation, "Rotation"},
                                                             {AutoRotation::MovementType::Scale, "Scale"}}) &&
    Engine::EnumNames<AutoRotation::EaseType>::Register({{AutoRotation::EaseType::Linear, "Linear"},
                                                         {AutoRotation::EaseType::EaseIn, "EaseIn"},
                                                         {AutoRotation::EaseType::EaseOut, "EaseOut"},
                                                         {AutoRotation::EaseType::EaseInOut, "EaseInOut"}}) &&
    Engine::EnumNames<AutoRotation::PinMode>::Register({{AutoRotation::PinMode::Center, "Center"},
                                                        {AutoRotation::PinMode::PinBottom, "PinBottom"},
                                                        {AutoRotation::PinMode::PinTop, "PinTop"}}) &&
    Engine::EnumNames<AutoRotation::ScaleAxis>::Register({{AutoRotation::ScaleAxis::XYZ, "XYZ"},
                                                          {AutoRotation::ScaleAxis::X, "X"},
                                                          {AutoRotation::ScaleAxis::Y, "Y"},
                                                          {AutoRotation::ScaleAxis::Z, "Z"}});

const bool settingsRegistered = Engine::StructFields<Settings>::Add("enabled", &Settings::enabled) &&
                                Engine::StructFields<Settings>::Add("startValue", &Settings::startValue) &&
                                Engine::StructFields<Settings>::Add("endValueOrStep", &Settings::endValueOrStep) &&
                                Engine::StructFields<Settings>::Add("duration", &Settings::duration) &&
                                Engine::StructFields<Settings>::Add("loop", &Settings::loop) &&
                                Engine::StructFields<Settings>::Add("useLimitedLoops", &Settings::useLimitedLoops) &&
                                Engine::StructFields<Settings>::Add("loopCount", &Settings::loopCount) &&
                                Engine::StructFields<Settings>::Add("easeType", &Settings::easeType) &&
                                Engine::StructFields<Settings>::Add("startDelay", &Settings::startDelay) &&
                                Engine::StructFields<Settings>::Add("delayBetweenCycles",
                                                                    &Settings::delayBetweenCycles) &&
                                Engine::StructFields<Settings>::Add("useFixedTimestepForScale",
                                                                    &Settings::useFixedTimestepForScale) &&
                                Engine::StructFields<Settings>::Add("pinMode", &Settings::pinMode) &&
                                Engine::StructFields<Settings>::Add("scaleAxis", &Settings::scaleAxis) &&
                                Engine::StructFields<Settings>::Add("minScale", &Settings::minScale);

// Raises each component on its own: (0.1, 1, 0.2) with a minimum of 0.3 becomes (0.3, 1, 0.3), so
// the proportions can change at the floor.
Vector3 AtLeast(Vector3 v, float minimum) {
  return {std::max(v.x, minimum), std::max(v.y, minimum), std::max(v.z, minimum)};
}

// A return pass swaps the ends instead of running time backwards, so the easing applies from the
// start of either pass: with EaseIn the way back also begins slowly.
std::pair<Vector3, Vector3> Ends(const Settings& settings, bool forward) {
  if (forward) return {settings.startValue, settings.endValueOrStep};
  return {settings.endValueOrStep, settings.startValue};
}

// Either flag is enough: a counted run cycles even with loop off.
bool Cycles(const Settings& settings) { return settings.loop || settings.useLimitedLoops; }

}  // namespace

const bool AutoRotation::registered = Engine::TypeBuilder<AutoRotation>("AutoRotation")
                                          .Base<Engine::Behaviour>()
                                          .Field("positionMovement", &AutoRotation::positionMovement)
                                          .Field("rotationMovement", &AutoRotation::rotationMovement)
                                          .Field("scaleMovement", &AutoRotation::scaleMovement)
                                          .Method("Launch", &AutoRotation::Launch)
                                          .Done();

void AutoRotation::Start() {
  // Subscribed on every device, master or not, so that one which becomes master later gets the
  // call and can launch.
  RoomRole::OnMasterClientSwitched().Add({this, &AutoRotation::OnMasterClientSwitched});
  _subscribed = true;
  Launch();
}

void AutoRotation::OnDestroy() {
  // The pair of object and method must match the one added in Start. Without the removal the event
  // would keep a pointer to a destroyed component; the flag covers a component destroyed before
  // its Start ran.
  if (_subscribed) RoomRole::OnMasterClientSwitched().Remove({this, &AutoRotation::OnMasterClientSwitched});
}

void AutoRotation::OnMasterClientSwitched() {
  // Stopping comes first, or the relaunched routines would write the same transform as the old
  // ones. On a device that is not the master Launch returns at once, so there the animations just
  // stay stopped.
  StopAllRoutines();
  if (GetGameObject()->ActiveInHierarchy()) Launch();
}

// The coroutines keep a reference to their settings, not a copy, so they must be given the
// component's own fields and never a temporary. A change to a field such as duration is therefore
// picked up while a pass is running.
void AutoRotation::Launch() {
  if (!RoomRole::RunsSharedObjects()) return;
  if (positionMovement.enabled) StartRoutine(HandleMovement(positionMovement, MovementType::Position));
  if (rotationMovement.enabled) StartRoutine(HandleRotation(rotationMovement));
  if (scaleMovement.enabled) {
    if (scaleMovement.useFixedTimestepForScale) StartRoutine(HandleMovementScaleFixed(scaleMovement));
    else StartRoutine(HandleMovement(scaleMovement, MovementType::Scale));
  }
}

// Maps progress 0..1 to 0..1. At t = 0.25 EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.125.
// The two halves of EaseInOut meet at t = 0.5, where both formulas give 0.5.
float AutoRotation::ApplyEase(float t, EaseType easeType) {
  switch (easeType) {
    case EaseType::EaseIn: return t * t;
    case EaseType::EaseOut: return t * (2 - t);
    case EaseType::EaseInOut: return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
    case EaseType::Linear: break;
  }
  return t;
}

// Axes that are not chosen keep their current value, so axis Y with current (1, 1, 1) and target
// (2, 3, 4) gives (1, 3, 1).
Vector3 AutoRotation::ApplyScaleAxis(ScaleAxis axis, Vector3 current, Vector3 target) {
  switch (axis) {
    case ScaleAxis::X: return {target.x, current.y, current.z};
    case ScaleAxis::Y: return {current.x, target.y, current.z};
    case ScaleAxis::Z: return {current.x, current.y, target.z};
    case ScaleAxis::XYZ: break;
  }
  return target;
}

// World units, from the first renderer found on the object or below it; 0.5 stands in when there
// is none.
float AutoRotation::GetHalfHeightWorld() const {
  auto* renderer = GetComponentInChildren<Engine::Renderer>();
  return renderer ? renderer->GetBounds().extents.y : 0.5f;
}

// With a renderer this is the top centre of its world bounds, measured along world up, and
// halfHeight is not used. Without one it is a point halfHeight along the object's own up
// direction, which tilts with the object.
Vector3 AutoRotation::GetTopWorldPoint(float halfHeight) const {
  if (auto* renderer = GetComponentInChildren<Engine::Renderer>()) {
    const Engine::Bounds bounds = renderer->GetBounds();
    return bounds.center + Vector3(0, bounds.extents.y, 0);
  }
  return GetTransform()->Position() + GetTransform()->Up() * halfHeight;
}

Vector3 AutoRotation::GetBottomWorldPoint(float halfHeight) const {
  if (auto* renderer = GetComponentInChildren<Engine::Renderer>()) {
    const Engine::Bounds bounds = renderer->GetBounds();
    return bounds.center - Vector3(0, bounds.extents.y, 0);
  }
  return GetTransform()->Position() - GetTransform()->Up() * halfHeight;
}

// One cycle is a pass out and, when cycling, a pass back. With useLimitedLoops and loopCount 3 the
// object goes out and back three times and ends at its start value; a loopCount of 0 or less
// counts as 1.
Engine::Routine AutoRotation::HandleMovement(const Settings& settings, MovementType type) {
  if (settings.startDelay > 0) co_await Engine::Wait::Seconds(settings.startDelay);
  const bool limited = settings.useLimitedLoops;
  const int total = std::max(1, settings.loopCount);
  for (int cycles = 1;; ++cycles) {
    auto forward = Animate(settings, type, true);
    co_await std::move(forward);
    if (Cycles(settings)) {
      auto back = Animate(settings, type, false);
      co_await std::move(back);
    }
    // Tested before the delay, so no wait follows the last cycle.
    if (!Cycles(settings) || (limited && cycles >= total)) break;
    if (settings.delayBetweenCycles > 0) co_await Engine::Wait::Seconds(settings.delayBetweenCycles);
  }
}

// Time is added before the value is computed, so the first frame already moves. With duration 2
// and frames of 0.75 seconds, t runs 0.75, 1.5, 2.25; the last ratio is clamped to 1, so the pass
// finishes on its end value despite the overshoot.
Engine::Routine AutoRotation::Animate(const Settings& settings, MovementType type, bool forward) {
  // Both ends are copied here, so a change to them during a pass shows from the next pass on.
  const auto [from, to] = Ends(settings, forward);
  Engine::Transform* transform = GetTransform();
  float t = 0;
  bool stepped = false;
  while (t < settings.duration) {
    t += Engine::Time::DeltaTime();
    const float k = Engine::Mathf::Clamp01(ApplyEase(Engine::Mathf::Clamp01(t / settings.duration), settings.easeType));
    const Vector3 value = from + (to - from) * k;
    if (type == MovementType::Scale) transform->SetLocalScale(value);
    else transform->SetLocalPosition(value);
    stepped = true;
    co_await Engine::Wait::NextFrame();
  }
  // A pass without steps (no duration) still takes a frame, so an endless cycle of them
  // cannot hold the frame up.
  if (!stepped) co_await Engine::Wait::NextFrame();
}

// Three modes: a single eased turn, a counted series of eased turns, and an endless spin at
// constant speed. The counted mode is tested before the endless one and wins when both flags are
// set.
Engine::Routine AutoRotation::HandleRotation(const Settings& settings) {
  if (settings.startDelay > 0) co_await Engine::Wait::Seconds(settings.startDelay);
  if (!settings.loop && !settings.useLimitedLoops) {
    auto once = RotateOnce(settings);
    co_await std::move(once);
    co_return;
  }
  if (settings.useLimitedLoops) {
    const int total = std::max(1, settings.loopCount);
    for (int i = 0; i < total; ++i) {
      auto cycle = RotateOnce(settings);
      co_await std::move(cycle);
      // Waits between turns but not after the last: a loopCount of 3 waits after i = 0 and i = 1.
      if (i < settings.loopCount - 1 && settings.delayBetweenCycles > 0)
        co_await Engine::Wait::Seconds(settings.delayBetweenCycles);
    }
    co_return;
  }
  // Degrees per second: from 0 to 90 over 2 seconds is 45. The lower bound on the divisor avoids
  // dividing by zero; with no duration the turning loop below does not run, so the large rate is
  // not used.
  const Vector3 rate = (settings.endValueOrStep - settings.startValue) / std::max(settings.duration, 1e-6f);
  Engine::Transform* transform = GetTransform();
  while (true) {
    float elapsed = 0;
    bool stepped = false;
    while (elapsed < settings.duration) {
      const float dt = Engine::Time::DeltaTime();
      // Turns on from the present orientation, so cycles join without a jump. The start value
      // matters here just as a difference, not as a pose, and the easing is not applied.
      transform->Rotate(rate * dt, Engine::Space::Self);
      elapsed += dt;
      stepped = true;
      co_await Engine::Wait::NextFrame();
    }
    // Each round must suspend at least once, or this endless loop would never give the frame back.
    // A delay already does that, so the extra frame is needed only without one.
    if (settings.delayBetweenCycles > 0) co_await Engine::Wait::Seconds(settings.delayBetweenCycles);
    else if (!stepped) co_await Engine::Wait::NextFrame();  // a cycle without duration or delay
  }
}

// Sets absolute angles, so each counted turn begins again from the start value. The angles are
// interpolated as plain numbers, which makes 0 to 360 a full turn, although both ends are the same
// orientation.
Engine::Routine AutoRotation::RotateOnce(const Settings& settings) {
  Engine::Transform* transform = GetTransform();
  float t = 0;
  bool stepped = false;
  while (t < settings.duration) {
    t += Engine::Time::DeltaTime();
    const float k = Engine::Mathf::Clamp01(ApplyEase(Engine::Mathf::Clamp01(t / settings.duration), settings.easeType));
    transform->SetLocalEulerAngles(settings.startValue + (settings.endValueOrStep - settings.startValue) * k);
    stepped = true;
    co_await Engine::Wait::NextFrame();
  }
  if (!stepped) co_await Engine::Wait::NextFrame();
}

// Same cycle and delay rules as HandleMovement, with passes that advance on fixed steps.
Engine::Routine AutoRotation::HandleMovementScaleFixed(const Settings& settings) {
  if (settings.startDelay > 0) co_await Engine::Wait::Seconds(settings.startDelay);
  const bool limited = settings.useLimitedLoops;
  const int total = std::max(1, settings.loopCount);
  for (int cycles = 1;; ++cycles) {
    auto forward = AnimateScaleFixed(settings, true);
    co_await std::move(forward);
    if (Cycles(settings)) {
      auto back = AnimateScaleFixed(settings, false);
      co_await std::move(back);
    }
    if (!Cycles(settings) || (limited && cycles >= total)) break;
    if (settings.delayBetweenCycles > 0) co_await Engine::Wait::Seconds(settings.delayBetweenCycles);
  }
}

Engine::Routine AutoRotation::AnimateScaleFixed(const Settings& settings, bool forward) {
  const auto [from, to] = Ends(settings, forward);
  float t = 0;
  bool stepped = false;
  while (t < settings.duration) {
    // Waits before stepping, unlike Animate, so that each scale change is made after a fixed step
    // has come round and counts that step's length.
    co_await Engine::Wait::FixedStep();
    t += Engine::Time::FixedDeltaTime();
    const float k = Engine::Mathf::Clamp01(ApplyEase(Engine::Mathf::Clamp01(t / settings.duration), settings.easeType));
    ApplyScaleWithPin(settings, AtLeast(from + (to - from) * k, settings.minScale));
    stepped = true;
  }
  // Applies the end value after the loop as well, so a pass without duration still sets the scale,
  // kept at or above the minimum.
  ApplyScaleWithPin(settings, AtLeast(to, settings.minScale));
  if (!stepped) co_await Engine::Wait::FixedStep();  // as in Animate: every pass takes a step
}

// Measures the pinned edge, scales, measures again and moves the object back by the difference. If
// scaling by 1.5 takes the bottom from y = -1 to -1.5, the shift is +0.5 and the bottom is at -1
// again.
void AutoRotation::ApplyScaleWithPin(const Settings& settings, Vector3 target) {
  Engine::Transform* transform = GetTransform();
  const Vector3 scale = ApplyScaleAxis(settings.scaleAxis, transform->LocalScale(), target);
  if (settings.pinMode == PinMode::Center) {
    transform->SetLocalScale(scale);
    return;
  }
  // These points must be read before the scale is set, and the second reading relies on the bounds
  // following the new scale at once. Without a renderer both readings agree, so the shift is zero
  // and the object scales about its own position.
  const float h = GetHalfHeightWorld();
  const Vector3 topBefore = GetTopWorldPoint(h), bottomBefore = GetBottomWorldPoint(h);
  transform->SetLocalScale(scale);
  const float hAfter = GetHalfHeightWorld();
  const Vector3 shift = settings.pinMode == PinMode::PinTop ? topBefore - GetTopWorldPoint(hAfter)
                                                            : bottomBefore - GetBottomWorldPoint(hAfter);
  transform->SetPosition(transform->Position() + shift);
}

}  // namespace Game::Scripts::Level
