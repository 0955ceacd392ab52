/*
 * Keeps the direction and strength of the character's gravity and carries out the switches between
 * directions. Both SetGravityType overloads go through BeginSwitch, which settles unchanged and
 * instant requests itself and otherwise lets the caller start a routine that ramps the strength,
 * turns the body and ends in Complete. While the switching flag is set, GetGravityVector follows
 * the target type; gravityType keeps the old one until the switch is done. A running routine
 * writes the same multiplier and body rotation as its successor would, so it has to be stopped
 * before another starts.
 */
#include "game/gameplay/CharacterGravity.h"

#include <cmath>

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

using Engine::Quaternion;
using Engine::Vector3;
using GravityType = CharacterGravity::GravityType;

namespace {

constexpr float kPushOffOldFloor = 20.0f;  // units/s away from the floor being left
// The dot product of two of the axis directions is 1, 0 or -1, so only exact opposites such as
// Down and Up fall below this bound.
constexpr float kOppositeDot = -0.99f;     // a flip to the opposite direction keeps the velocity
constexpr const char* kSwitchSound = "SFX_gravity_change";

bool IsAboutOne(float value) { return std::fabs(value - 1.0f) <= 1e-6f; }

}  // namespace

// The enum names are registered before the type whose gravityType and testGravity fields use that
// enum; the && registers the type only if the first step succeeded. The state of a running switch
// is not among the fields.
const bool CharacterGravity::registered = Engine::EnumNames<GravityType>::Register(
                                              {{GravityType::None, "None"},
                                               {GravityType::Up, "Up"},
                                               {GravityType::Down, "Down"},
                                               {GravityType::Left, "Left"},
                                               {GravityType::Right, "Right"},
                                               {GravityType::Forward, "Forward"},
                                               {GravityType::Backward, "Backward"}}) &&
                                          Engine::TypeBuilder<CharacterGravity>("CharacterGravity")
                                              .Base<Engine::Behaviour>()
                                              .Field("gravityType", &CharacterGravity::gravityType)
                                              .Field("gravityValue", &CharacterGravity::gravityValue)
                                              .Field("targetRigidbody", &CharacterGravity::targetRigidbody)
                                              .Field("testGravity", &CharacterGravity::testGravity)
                                              .Field("testDuration", &CharacterGravity::testDuration)
                                              .Field("currentPlatform", &CharacterGravity::currentPlatform)
                                              .Done();

Vector3 CharacterGravity::GravityDirection(GravityType type) {
  switch (type) {
    case GravityType::Up: return Engine::Vectors::Up;
    case GravityType::Down: return Engine::Vectors::Down;
    case GravityType::Left: return Engine::Vectors::Left;
    case GravityType::Right: return Engine::Vectors::Right;
    case GravityType::Forward: return Engine::Vectors::Forward;
    case GravityType::Backward: return Engine::Vectors::Back;
    case GravityType::None: break;
  }
  // None ends up here and gives no pull at all, whatever the multiplier.
  return Engine::Vectors::Zero;
}

Vector3 CharacterGravity::GetGravityVector() const {
  const GravityType pulling = _isProcessSwitching ? _targetGravityType : gravityType;
  // Only the sign of gravityValue counts here, not its size, and 0 counts as positive. With Down,
  // a multiplier of 0.5 and a value of -9.8 the result is (0, 0.5, 0).
  const float sign = gravityValue >= 0 ? 1.0f : -1.0f;
  return GravityDirection(pulling) * _currentGravityMultiplier * sign;
}

Quaternion CharacterGravity::AlignCharacterOrientation(GravityType type, Engine::Transform* platform) {
  // Stored even when null, so a call without a platform also forgets the previous one.
  currentPlatform = platform;
  const Vector3 up = -GravityDirection(type);
  Vector3 forward = GetTransform()->Forward();
  // The platform axis is picked so that, on an unrotated platform, it lies in the new floor and is
  // perpendicular to up: for Left, up is +X and forward is the platform's +Y. Without a platform
  // the character keeps its own forward as the hint.
  if (platform) {
    switch (type) {
      case GravityType::Up:
      case GravityType::Down: forward = platform->Forward(); break;
      case GravityType::Left:
      case GravityType::Right: forward = platform->Up(); break;
      case GravityType::Forward:
      case GravityType::Backward: forward = platform->Right(); break;
      case GravityType::None: break;
    }
  }
  return Engine::Rotation::LookRotation(forward, up);
}

Quaternion CharacterGravity::AlignCharacterOrientation(GravityType type) {
  return AlignCharacterOrientation(type, currentPlatform.Get());
}

void CharacterGravity::StartRequest(GravityType newType, float duration) {
  // Set before the event, so listeners already see a switch in progress. BeginSwitch calls this
  // before it compares types, so the start event is raised even for a request that changes
  // nothing.
  _isProcessSwitching = true;
  _onStartGravityChange.Invoke(newType, duration);
}

bool CharacterGravity::NeedsNoSwitch(GravityType newType) const {
  // The type alone is not enough: halfway from Down to Left gravityType is still Down, but the
  // multiplier is below 1, so a request for Down counts as a real switch.
  return newType == gravityType && IsAboutOne(_currentGravityMultiplier);
}

void CharacterGravity::StopSwitch() {
  StopRoutine(_switch);
  _switch = {};
}

void CharacterGravity::Complete(GravityType newType) {
  _currentGravityMultiplier = 1.0f;
  gravityType = newType;
  // The handle is cleared and all state settled before the event. A listener may then start
  // another switch without StopSwitch reaching for the routine that is just finishing here, and
  // its new handle is not overwritten afterwards.
  _switch = {};
  _isProcessSwitching = false;
  _onGravityChanged.Invoke(newType);
}

bool CharacterGravity::BeginSwitch(GravityType newType, float transitionDuration, Engine::Transform* platform) {
  StartRequest(newType, transitionDuration);
  if (NeedsNoSwitch(newType)) {
    _isProcessSwitching = false;
    return false;
  }
  // The old routine goes first; otherwise it would go on writing the multiplier and rotation and
  // finally put its own type in force.
  StopSwitch();
  _targetGravityType = newType;
  // True hands over to the caller's routine with the old type still in force. A duration of zero
  // or less is finished below, with type, strength and rotation set before the changed event.
  if (transitionDuration > 0) return true;
  gravityType = newType;
  _currentGravityMultiplier = 1.0f;
  if (targetRigidbody && platform) targetRigidbody->SetRotation(AlignCharacterOrientation(newType, platform));
  _isProcessSwitching = false;
  _onGravityChanged.Invoke(newType);
  return false;
}

void CharacterGravity::SetGravityType(GravityType newType, float transitionDuration, Engine::Transform* platform) {
  if (!BeginSwitch(newType, transitionDuration, platform)) return;
  ORBEX::AudioController::PlaySound(kSwitchSound, ORBEX::StreamGroup::FX, 1.0f, false);
  // The first step runs within this call. As the duration is above 0, the loop waits at least one
  // frame before Complete, so the handle is stored here before Complete clears it.
  _switch = StartRoutine(SmoothSwitch(newType, transitionDuration, platform));
}

void CharacterGravity::SetGravityType(GravityType newType, float transitionDuration) {
  if (!BeginSwitch(newType, transitionDuration, nullptr)) return;
  _switch = StartRoutine(SmoothTurn(newType, transitionDuration));
}

void CharacterGravity::SwitchGravity() { SetGravityType(testGravity, testDuration); }

void CharacterGravity::ForceSetGravityType(GravityType newType) {
  StopSwitch();
  const GravityType old = gravityType;
  gravityType = newType;
  _currentGravityMultiplier = 1.0f;
  _targetGravityType = newType;
  if (targetRigidbody) {
    // The turn is in world space and therefore multiplies from the left. From Down to Right it
    // takes (0, -1, 0) to (1, 0, 0), so an upright body's up becomes (-1, 0, 0).
    const Quaternion turn = Engine::Rotation::FromToRotation(GravityDirection(old), GravityDirection(newType));
    targetRigidbody->SetRotation(turn * targetRigidbody->Rotation());
  }
  _isProcessSwitching = false;
  _onGravityChanged.Invoke(newType);
}

Engine::Routine CharacterGravity::SmoothSwitch(GravityType newType, float duration,
                                               Engine::Ref<Engine::Transform> platform) {
  const GravityType old = gravityType;
  const Quaternion start = targetRigidbody ? targetRigidbody->Rotation() : Engine::IdentityRotation();
  const Quaternion target = targetRigidbody && platform ? AlignCharacterOrientation(newType, platform.Get()) : start;
  // From Down to Left the dot is 0: the velocity is dropped and replaced by (0, 20, 0), away from
  // the old floor. From Down to Up it is -1 and the velocity stays.
  if (targetRigidbody && Engine::Vector::Dot(GravityDirection(old), GravityDirection(newType)) > kOppositeDot) {
    targetRigidbody->SetVelocity(Engine::Vectors::Zero);
    targetRigidbody->AddForce(GravityDirection(old) * -kPushOffOldFloor, Engine::ForceMode::VelocityChange);
  }
  float rotationTime = 0, strengthTime = 0;
  while (rotationTime < duration || strengthTime < duration) {
    const float dt = Engine::Time::DeltaTime();
    if (rotationTime < duration) {
      rotationTime += dt;
      if (targetRigidbody)
        targetRigidbody->SetRotation(
            Engine::Rotation::Slerp(start, target, Engine::Mathf::Clamp01(rotationTime / duration)));
    }
    if (strengthTime < duration) {
      strengthTime += dt;
      // The ramp starts from zero whatever an interrupted switch left. With steps of 0.02 s and a
      // duration of 1.5 s the first value is about 0.013; the clamp keeps a long last frame from
      // exceeding 1.
      _currentGravityMultiplier = Engine::Mathf::Clamp01(strengthTime / duration);
    }
    co_await Engine::Wait::NextFrame();
  }
  if (targetRigidbody) targetRigidbody->SetRotation(target);
  Complete(newType);
}

Engine::Routine CharacterGravity::SmoothTurn(GravityType newType, float duration) {
  constexpr float kStartStrength = 0.5f, kTargetStrength = 1.0f;
  const GravityType old = gravityType;
  const Quaternion start = targetRigidbody ? targetRigidbody->Rotation() : Engine::IdentityRotation();
  const Quaternion target = Engine::Rotation::FromToRotation(GravityDirection(old), GravityDirection(newType)) * start;
  // The body turns in the first half of the duration while the strength climbs from 0.5 to 1 over
  // all of it.
  const float turnDuration = duration * 0.5f;
  float rotationTime = 0, strengthTime = 0;
  while (rotationTime < duration || strengthTime < duration) {
    const float dt = Engine::Time::DeltaTime();
    rotationTime += dt;
    strengthTime += dt;
    _currentGravityMultiplier = strengthTime < duration
                                    ? kStartStrength + Engine::Mathf::Clamp01(strengthTime / duration) *
                                                           (kTargetStrength - kStartStrength)
                                    : kTargetStrength;
    // The condition skips the step that would reach the full turn. For a duration of 1 s and steps
    // of 0.02 s the last one is near 0.48 s, at 96% of the way; the remainder is made up after the
    // loop.
    if (rotationTime < turnDuration && targetRigidbody)
      targetRigidbody->SetRotation(Engine::Rotation::Slerp(start, target, rotationTime / turnDuration));
    co_await Engine::Wait::NextFrame();
  }
  if (targetRigidbody) targetRigidbody->SetRotation(target);
  Complete(newType);
}

}  // namespace Game::Scripts::Character
