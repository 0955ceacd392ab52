// Scenario steps and conditions on the orbit camera, so a script can watch the view follow any
// body through the level, the character or a stand-in:
//   orbit follow NAME      the level's camera rig is connected to the object and its gravity
//   orbit on NAME          the rig shows its orbit camera near the object, its world-up
//                          reference on the object and turned to the object's gravity
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "game/gameplay/CameraConnector.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/FollowOrbitCamera.h"

namespace Game::Scripts::Cameras {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

constexpr float kMaxDistance = 8;  // the widest orbit with some room
constexpr float kUpTolerance = 3;  // degrees

Engine::Routine OrbitStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 2 || args[0] != "follow") {
    runner.Fail("expected: orbit follow NAME");
    co_return;
  }
  Engine::GameObject* target = Engine::GameObject::Find(args[1]);
  if (!target) {
    runner.Fail("orbit follow: no object '" + args[1] + "'");
    co_return;
  }
  auto* connector = Engine::Runtime::Current().FindObjectOfType<CameraConnector>();
  if (!connector) {
    runner.Fail("orbit follow: the scene has no active camera rig (CameraConnector)");
    co_return;
  }
  connector->Initialize(target->GetTransform(), target->GetComponent<Character::CharacterGravity>());
}

bool OrbitCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || args[0] != "on") {
    seen = "expected: orbit on NAME";
    return false;
  }
  Engine::GameObject* target = Engine::GameObject::Find(args[1]);
  auto* orbit = Engine::Runtime::Current().FindObjectOfType<FollowOrbitCamera>();
  Engine::Camera* main = Engine::Camera::Main();
  auto* brain = main ? main->GetComponent<Engine::CameraBrain>() : nullptr;
  if (!target || !orbit || !brain || !orbit->WorldUpTransform()) {
    seen = !target ? "no object '" + args[1] + "'" : "no camera rig with an orbit camera and a brain";
    return false;
  }
  const float distance = Engine::Vector::Distance(main->GetTransform()->Position(), target->GetTransform()->Position());
  const Engine::Vector3 up = orbit->WorldUpTransform()->Up();
  auto* gravity = target->GetComponent<Character::CharacterGravity>();
  const Engine::Vector3 wanted = gravity ? -Engine::Vector::Normalized(gravity->GetGravityVector())
                                         : Engine::Vector3{0, 1, 0};
  const float tilt = Engine::Vector::Angle(up, wanted);
  seen = "the real camera is " + std::to_string(distance) + " from '" + args[1] + "', its up " + std::to_string(tilt) +
         " degrees off the gravity, showing " +
         (brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->Name() : "none");
  return brain->ActiveVirtualCamera() == orbit->FreeLook() && distance <= kMaxDistance && tilt <= kUpTolerance;
}

const bool registered = [] {
  ScenarioRunner::AddStep("orbit", OrbitStep);
  ScenarioRunner::AddCondition("orbit", OrbitCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Cameras
