// Scenario steps around the player's character:
//   camera at X Y Z look X Y Z   puts the main camera at a point looking at another, so a
//                                screenshot can frame the character up close; the camera's rig
//                                brain is switched off, or it would put the camera back on its
//                                orbit next frame
//   place NAME X Y Z             puts an object (and its body, at rest) at a point at once, so a
//                                run can start where the part of the level it checks is
//   steer NAME X Y Z             walks the named character towards a point with the scripted
//                                move stick, as a player would, until it is there (across its
//                                gravity); the step returns at once, so jumps and waits follow
//   steer NAME stop              lets go of the stick
// and the conditions
//   steering NAME                the stick still walks it towards its point
//   resting NAME [within T]      the bottom of its capsule is within T (0.02 unless given) of
//                                the ground under it along its gravity: it stands on the
//                                floor, not over it
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/ScriptedSteering.h"

namespace Game::Scripts::Character {
namespace {

using Engine::Vector3;
using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool Point(const Words& args, std::size_t from, Vector3& out) {
  return args.size() >= from + 3 && ScenarioNumber::Plain(args[from], out.x) &&
         ScenarioNumber::Plain(args[from + 1], out.y) && ScenarioNumber::Plain(args[from + 2], out.z);
}

Engine::Routine CameraStep(ScenarioRunner& runner, Words args) {
  Vector3 at{}, target{};
  if (args.size() != 8 || args[0] != "at" || args[4] != "look" || !Point(args, 1, at) || !Point(args, 5, target)) {
    runner.Fail("expected: camera at X Y Z look X Y Z");
    co_return;
  }
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) {
    runner.Fail("camera: there is no main camera");
    co_return;
  }
  if (auto* brain = camera->GetComponent<Engine::CameraBrain>()) brain->SetEnabled(false);
  Engine::Transform* transform = camera->GetTransform();
  transform->SetPosition(at);
  transform->SetRotation(Engine::Rotation::LookRotation(target - at, Engine::Vectors::Up));
}

Engine::Routine PlaceStep(ScenarioRunner& runner, Words args) {
  Vector3 at{};
  if (args.size() != 4 || !Point(args, 1, at)) {
    runner.Fail("expected: place NAME X Y Z");
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  if (!object) {
    runner.Fail("place: no object '" + args[0] + "'");
    co_return;
  }
  if (auto* body = object->GetComponent<Engine::Rigidbody>()) {
    body->SetVelocity(Engine::Vectors::Zero);
    body->SetPosition(at);
  }
  object->GetTransform()->SetPosition(at);
}

Engine::Routine SteerStep(ScenarioRunner& runner, Words args) {
  Vector3 to{};
  const bool stop = args.size() == 2 && args[1] == "stop";
  if (!stop && (args.size() != 4 || !Point(args, 1, to))) {
    runner.Fail("expected: steer NAME X Y Z, or steer NAME stop");
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  if (!object) {
    runner.Fail("steer: no object '" + args[0] + "'");
    co_return;
  }
  auto* steering = object->GetComponent<ScriptedSteering>();
  if (!steering) steering = object->AddComponent<ScriptedSteering>();
  if (stop) steering->Stop();
  else steering->SteerTo(to);
}

bool SteeringCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = ScenarioRunner::Expected("steering NAME");
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  const auto* steering = object ? object->GetComponent<ScriptedSteering>() : nullptr;
  const bool steered = steering && steering->IsSteering();
  seen = object ? "'" + args[0] + "' is " + (steered ? "" : "not ") + "steered" : "no object '" + args[0] + "'";
  return steered;
}

bool RestingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float tolerance = 0.02f;
  if ((args.size() != 1 && args.size() != 3) ||
      (args.size() == 3 && (args[1] != "within" || !ScenarioNumber::Plain(args[2], tolerance)))) {
    seen = ScenarioRunner::Expected("resting NAME [within T]");
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  const auto* capsule = object ? object->GetComponent<Engine::CapsuleCollider>() : nullptr;
  const auto* gravity = object ? object->GetComponent<CharacterGravity>() : nullptr;
  if (!capsule || !gravity) {
    seen = object ? "'" + args[0] + "' has no capsule or no gravity" : "no object '" + args[0] + "'";
    return false;
  }
  float radius = 0, halfSegment = 0;
  Engine::CapsuleCollider::ScaledDimensions(capsule->Radius(), capsule->Height(), capsule->Direction(),
                                            capsule->GetTransform()->LossyScale(), radius, halfSegment);
  // From the capsule's middle, which the ray leaves without hitting the capsule itself.
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(capsule->WorldCenter(), gravity->GetGravityVector(), hit, Engine::Physics::kInfinity,
                                Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Ignore)) {
    seen = "there is no ground under '" + args[0] + "'";
    return false;
  }
  const float gap = hit.distance - halfSegment - radius;
  char text[96];
  std::snprintf(text, sizeof text, "the bottom of its capsule is %.3f m above the ground", gap);
  seen = "'" + args[0] + "': " + text;
  return std::fabs(gap) <= tolerance;
}

const bool registered = [] {
  ScenarioRunner::AddStep("camera", CameraStep);
  ScenarioRunner::AddStep("place", PlaceStep);
  ScenarioRunner::AddStep("steer", SteerStep);
  ScenarioRunner::AddCondition("steering", SteeringCondition);
  ScenarioRunner::AddCondition("resting", RestingCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Character
