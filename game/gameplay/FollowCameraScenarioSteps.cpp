// Scenario conditions on the follow camera of a scene-placed level, so a script can watch the
// level's states take the player's control of it and give it back behind the character:
//   follow-camera controllable     the player may turn it (no game over, pause or ad break)
//   follow-camera shown            the rig's brain shows it, with no blend running
//   follow-camera behind NAME      it is shown and sits behind the object: its heading is the
//                                  object's and the real camera is where it put itself
//   follow-camera heading DEGREES  it looks along that heading (about the vertical, 0 = +Z)
//   follow-camera range METRES     it keeps that distance behind its target (within 0.01 m)
#include <cmath>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCameraBase.h"
#include "game/gameplay/FollowCamera.h"

namespace Game::Scripts::Cameras {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

constexpr float kHeadingTolerance = 2;   // degrees
constexpr float kPoseTolerance = 0.05f;  // m

FollowCamera* TheFollowCamera(std::string& seen) {
  auto* camera = Engine::Runtime::Current().FindObjectOfType<FollowCamera>();
  if (!camera) seen = "the scene has no active follow camera";
  return camera;
}

bool Shown(const FollowCamera& camera, std::string& seen) {
  Engine::Camera* main = Engine::Camera::Main();
  auto* brain = main ? main->GetComponent<Engine::CameraBrain>() : nullptr;
  if (!brain) {
    seen = "no main camera with a rig brain";
    return false;
  }
  const Engine::VirtualCameraBase* active = brain->ActiveVirtualCamera();
  if (active != camera.GetComponent<Engine::VirtualCameraBase>() || brain->IsBlending()) {
    seen = std::string("the brain shows ") + (active ? "'" + active->GetGameObject()->Name() + "'" : "nothing") +
           (brain->IsBlending() ? ", blending" : "");
    return false;
  }
  return true;
}

float HeadingGap(float a, float b) {
  const float gap = std::fmod(std::fabs(a - b), 360.0f);
  return gap > 180 ? 360 - gap : gap;
}

bool FollowCameraCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const bool controllable = args.size() == 1 && args[0] == "controllable";
  const bool shown = args.size() == 1 && args[0] == "shown";
  const bool behind = args.size() == 2 && args[0] == "behind";
  float heading = 0;
  const bool headed = args.size() == 2 && args[0] == "heading" &&
                      Engine::Automation::ScenarioNumber::Plain(args[1], heading);
  float range = 0;
  const bool ranged = args.size() == 2 && args[0] == "range" &&
                      Engine::Automation::ScenarioNumber::Plain(args[1], range);
  if (!controllable && !shown && !behind && !headed && !ranged) {
    seen = ScenarioRunner::Expected(
        "follow-camera controllable | shown | behind NAME | heading DEGREES | range METRES");
    return false;
  }
  FollowCamera* camera = TheFollowCamera(seen);
  if (!camera) return false;
  if (ranged) {
    seen = "the follow camera keeps " + std::to_string(std::abs(camera->Offset().z)) + " m";
    return std::abs(std::abs(camera->Offset().z) - range) <= 0.01f;
  }
  if (headed) {
    seen = "the follow camera heads " + std::to_string(camera->CurrentAngleY()) + " degrees";
    return HeadingGap(heading, camera->CurrentAngleY()) <= kHeadingTolerance;
  }
  if (controllable) {
    seen = std::string("the follow camera is ") + (camera->IsCanControl() ? "" : "not ") + "under the player's control";
    return camera->IsCanControl();
  }
  if (!Shown(*camera, seen)) return false;
  seen = "the brain shows the follow camera";
  if (shown) return true;
  Engine::GameObject* target = Engine::GameObject::Find(args[1]);
  if (!target) {
    seen = "no object '" + args[1] + "'";
    return false;
  }
  const Engine::Vector3 forward = target->GetTransform()->Forward();
  heading = std::atan2(forward.x, forward.z) * Engine::Mathf::Rad2Deg;
  const float gap = HeadingGap(heading, camera->CurrentAngleY());
  const float off = Engine::Vector::Distance(Engine::Camera::Main()->GetTransform()->Position(),
                                             camera->GetTransform()->Position());
  seen = "the follow camera heads " + std::to_string(camera->CurrentAngleY()) + " degrees, '" + args[1] + "' " +
         std::to_string(heading) + "; the view is " + std::to_string(off) + " m off it";
  return gap <= kHeadingTolerance && off <= kPoseTolerance && camera->Target() == target->GetTransform();
}

const bool registered = [] {
  ScenarioRunner::AddCondition("follow-camera", FollowCameraCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Cameras
