// Scenario conditions on an object's pose, so a script can follow motion that leaves no
// other trace (tweens, idle animation):
//   position PATH X Y Z [within TOLERANCE]   local position
//   scale PATH X Y Z [within TOLERANCE]      local scale
// The tolerance is 0.01 unless given.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::Automation {
namespace {

bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

bool PoseCondition(const char* what, Vector3 (Transform::*read)() const, const Words& args, std::string& seen) {
  Vector3 expected;
  float tolerance = 0.01f;
  bool parsed = (args.size() == 4 || (args.size() == 6 && args[4] == "within" && ParseFloat(args[5], tolerance))) &&
                ParseFloat(args[1], expected.x) && ParseFloat(args[2], expected.y) && ParseFloat(args[3], expected.z);
  if (!parsed) {
    seen = std::string("expected: ") + what + " PATH X Y Z [within TOLERANCE]";
    return false;
  }
  GameObject* go = GameObject::Find(args[0]);
  if (!go) {
    seen = "no active object at '" + args[0] + "'";
    return false;
  }
  Vector3 now = (go->GetTransform()->*read)();
  char text[96];
  std::snprintf(text, sizeof(text), "(%.3f, %.3f, %.3f)", now.x, now.y, now.z);
  seen = "'" + args[0] + "' " + what + " is " + text;
  return std::abs(now.x - expected.x) <= tolerance && std::abs(now.y - expected.y) <= tolerance &&
         std::abs(now.z - expected.z) <= tolerance;
}

bool PositionCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  return PoseCondition("position", &Transform::LocalPosition, args, seen);
}

bool ScaleCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  return PoseCondition("scale", &Transform::LocalScale, args, seen);
}

const bool registered = [] {
  ScenarioRunner::AddCondition("position", PositionCondition);
  ScenarioRunner::AddCondition("scale", ScaleCondition);
  return true;
}();

}  // namespace
}  // namespace Engine::Automation
