/*
 * Converts a world-space target into left-stick values. Update flattens the offset to the target
 * across gravity and passes it with the camera's axes to StickFor; Push writes the result to the
 * scripted gamepad. The optional target doubles as the on/off state: while it is empty Update
 * leaves the stick alone, so Stop has to write the zeros itself when it clears it.
 */
#include "game/gameplay/ScriptedSteering.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterGravity.h"

namespace Game::Scripts::Character {
namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace Vector = Engine::Vector;

constexpr float kTiny = 1e-5f;

Vector3 Across(Vector3 v, Vector3 gravity) {
  const float gg = Vector::Dot(gravity, gravity);
  // Dividing by gg lets gravity have a length other than 1; with next to no gravity, v comes back
  // whole.
  return gg > kTiny ? v - gravity * (Vector::Dot(v, gravity) / gg) : v;
}

Vector3 Unit(Vector3 v) {
  const float length = Vector::Magnitude(v);
  return length > kTiny ? v / length : Engine::Vectors::Zero;
}

}  // namespace

Vector2 ScriptedSteering::StickFor(Vector3 direction, Vector3 cameraRight, Vector3 cameraForward, Vector3 gravity) {
  const Vector3 want = Unit(Across(direction, gravity));
  const Vector3 right = Unit(Across(cameraRight, gravity));
  const Vector3 forward = Unit(Across(cameraForward, gravity));
  // The movement adds right * x and forward * y; the two need not be square to each other.
  const float skew = Vector::Dot(right, forward);
  // Solves want·right = x + skew·y and want·forward = skew·x + y. With skew 0.5 and want equal to
  // forward, the dots are 0.5 and 1, giving x = 0 and y = 0.75 / 0.75 = 1.
  const float determinant = 1 - skew * skew;
  if (Vector::SqrMagnitude(want) < kTiny || determinant < kTiny) return {0, 0};
  const float alongRight = Vector::Dot(want, right), alongForward = Vector::Dot(want, forward);
  Vector2 stick{(alongRight - skew * alongForward) / determinant, (alongForward - skew * alongRight) / determinant};
  const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
  return length > kTiny ? Vector2{stick.x / length, stick.y / length} : Vector2{0, 0};
}

void ScriptedSteering::Update() {
  if (!_target) return;
  Vector3 gravity = Engine::Vectors::Down;
  if (auto* character = GetComponent<Level::Character>())
    if (auto* characterGravity = character->CharacterGravity()) gravity = characterGravity->GetGravityVector();
  const Vector3 toTarget = Across(*_target - GetTransform()->Position(), gravity);
  Engine::Camera* camera = Engine::Camera::Main();
  // A missing camera also drops the target, so steering needs a new SteerTo afterwards.
  if (Vector::Magnitude(toTarget) <= kArrivalRadius || !camera) {
    Stop();
    return;
  }
  const Engine::Transform* view = camera->GetTransform();
  Push(StickFor(toTarget, view->Right(), view->Forward(), gravity));
}

void ScriptedSteering::Stop() {
  _target.reset();
  Push({0, 0});
}

void ScriptedSteering::OnDisable() {
  // Without a target the stick is left as it is, whatever has set it.
  if (_target) Stop();
}

void ScriptedSteering::Push(Vector2 stick) {
  Engine::ScriptedInput& device = Engine::InputSystem::Current().Scripted();
  device.GamepadControl("leftStick/x", stick.x);
  device.GamepadControl("leftStick/y", stick.y);
}

}  // namespace Game::Scripts::Character
