// Scenario steps and conditions on gravity, so a script can send a body through the level's
// zones before the character exists and check where it went:
//   gravity body NAME X Y Z        a stand-in character: a capsule body with gravity, a ground
//                                  checker and a controller that only falls along its gravity
//   gravity NAME TYPE              the object's gravity type in force (Down, Left, ...)
//   grounded NAME                  the object's ground checker reports ground
//   near NAME X Y Z [within T]     the object is within T (0.5 unless given) of the point
//   landings watch NAME            counts the landing events of the object's ground checker
//   landings NAME N                exactly N landings since the watch began
#include <cstdio>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/EnumNames.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/GroundChecker.h"

namespace Game::Scripts::Character {
namespace {

using Engine::Vector3;
using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// Sets the whole velocity every physics step as the character's controller does with the stick
// released: only the fall along gravity is kept, so a zone's push off the old floor is dropped.
class FallingStandIn : public Engine::Behaviour {
 public:
  void SetUp(Engine::Rigidbody* rigidbody, CharacterGravity* characterGravity, GroundChecker* groundChecker) {
    body = rigidbody;
    gravity = characterGravity;
    checker = groundChecker;
  }

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void FixedUpdate() override {
    if (!body || !gravity) return;
    const Vector3 g = Engine::Vector::Normalized(gravity->GetGravityVector());
    const bool grounded = checker && checker->IsGrounded() && !gravity->IsProcessSwitching();
    const float fall = grounded ? 0.0f
                                : Engine::Vector::Dot(body->Velocity(), -g) -
                                      Engine::Time::FixedDeltaTime() * gravity->GravityValue();
    body->SetVelocity(-g * fall);
  }

 private:
  Engine::Ref<Engine::Rigidbody> body;
  Engine::Ref<CharacterGravity> gravity;
  Engine::Ref<GroundChecker> checker;
};

// Counts the landings its object's ground checker reports.
class LandingCounter : public Engine::Behaviour {
 public:
  int landings = 0;
  void Watch(GroundChecker* groundChecker) {
    checker = groundChecker;
    checker->OnLandingToGround().Add({this, &LandingCounter::Landed});
  }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override {
    if (checker) checker->OnLandingToGround().Remove({this, &LandingCounter::Landed});
  }

 private:
  void Landed() { ++landings; }
  Engine::Ref<GroundChecker> checker;
};

bool Point(const Words& args, std::size_t from, Vector3& out) {
  return args.size() >= from + 3 && ScenarioNumber::Plain(args[from], out.x) &&
         ScenarioNumber::Plain(args[from + 1], out.y) && ScenarioNumber::Plain(args[from + 2], out.z);
}

void SpawnStandIn(const std::string& name, Vector3 at) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  const int characterLayer = Engine::LayerMask::NameToLayer("Character");
  if (characterLayer >= 0) object->SetLayer(characterLayer);
  object->GetTransform()->SetPosition(at);
  auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2.0f);
  auto* feet = object->AddComponent<Engine::SphereCollider>();
  feet->SetRadius(0.3f);
  feet->SetCenter({0, -0.9f, 0});
  feet->SetIsTrigger(true);
  auto* body = object->AddComponent<Engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(Engine::kFreezeRotation);
  auto* gravity = object->AddComponent<CharacterGravity>();
  gravity->SetTargetRigidbody(body);
  auto* checker = object->AddComponent<GroundChecker>();
  checker->SetCharacterGravity(gravity);
  checker->SetSphereCollider(feet);
  object->AddComponent<FallingStandIn>()->SetUp(body, gravity, checker);
}

Engine::Routine GravityStep(ScenarioRunner& runner, Words args) {
  Vector3 at{};
  if (args.size() != 5 || args[0] != "body" || !Point(args, 2, at)) {
    runner.Fail("expected: gravity body NAME X Y Z");
    co_return;
  }
  SpawnStandIn(args[1], at);
}

bool GravityCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  CharacterGravity::GravityType wanted{};
  if (args.size() != 2 || !Engine::EnumNames<CharacterGravity::GravityType>::TryParse(args[1], wanted)) {
    seen = "expected: gravity NAME TYPE";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  CharacterGravity* gravity = object ? object->GetComponent<CharacterGravity>() : nullptr;
  if (!gravity) {
    seen = "no object '" + args[0] + "' with a gravity";
    return false;
  }
  seen = "'" + args[0] + "' has gravity " +
         Engine::EnumNames<CharacterGravity::GravityType>::Name(gravity->CurrentGravityType());
  return gravity->CurrentGravityType() == wanted;
}

bool GroundedCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  Engine::GameObject* object = args.size() == 1 ? Engine::GameObject::Find(args[0]) : nullptr;
  GroundChecker* checker = object ? object->GetComponent<GroundChecker>() : nullptr;
  if (!checker) {
    seen = args.size() == 1 ? "no object '" + args[0] + "' with a ground checker" : "expected: grounded NAME";
    return false;
  }
  seen = "'" + args[0] + "' has " + std::to_string(checker->ContactCount()) + " contacts and " +
         std::to_string(checker->RayHits()) + " ray hits";
  return checker->IsGrounded();
}

bool NearCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  Vector3 point{};
  float within = 0.5f;
  const bool parsed = Point(args, 1, point) && (args.size() == 4 || (args.size() == 6 && args[4] == "within" &&
                                                                     ScenarioNumber::Plain(args[5], within)));
  if (!parsed) {
    seen = "expected: near NAME X Y Z [within T]";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  if (!object) {
    seen = "no object '" + args[0] + "'";
    return false;
  }
  const Vector3 at = object->GetTransform()->Position();
  char text[96];
  std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
  seen = "'" + args[0] + "' is at " + text;
  return Engine::Vector::Distance(at, point) <= within;
}

Engine::Routine LandingsStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 2 || args[0] != "watch") {
    runner.Fail("expected: landings watch NAME");
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[1]);
  GroundChecker* checker = object ? object->GetComponent<GroundChecker>() : nullptr;
  if (!checker) {
    runner.Fail("landings watch: no object '" + args[1] + "' with a ground checker");
    co_return;
  }
  if (!object->GetComponent<LandingCounter>()) object->AddComponent<LandingCounter>()->Watch(checker);
}

bool LandingsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float wanted = 0;
  if (args.size() != 2 || !ScenarioNumber::Plain(args[1], wanted)) {
    seen = "expected: landings NAME N";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  LandingCounter* counter = object ? object->GetComponent<LandingCounter>() : nullptr;
  if (!counter) {
    seen = "no object '" + args[0] + "' whose landings are watched (landings watch NAME)";
    return false;
  }
  seen = "'" + args[0] + "' has landed " + std::to_string(counter->landings) + " times";
  return counter->landings == static_cast<int>(wanted);
}

const bool registered = [] {
  ScenarioRunner::AddStep("gravity", GravityStep);
  ScenarioRunner::AddStep("landings", LandingsStep);
  ScenarioRunner::AddCondition("landings", LandingsCondition);
  ScenarioRunner::AddCondition("gravity", GravityCondition);
  ScenarioRunner::AddCondition("grounded", GroundedCondition);
  ScenarioRunner::AddCondition("near", NearCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Character
