// Scenario conditions on an object's pose, so a script can follow motion that leaves no
// other trace (tweens, idle animation):
//   position PATH X Y Z [within TOLERANCE]   local position
//   scale PATH X Y Z [within TOLERANCE]      local scale
// The tolerance is 0.01 unless given.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::Automation {
namespace {

bool ParseFloat(const std::string& text, float& out, std::string& problem) {
  return ScenarioNumber::Read(text, "a number", -ScenarioNumber::kMaxWorldCoordinate,
                              ScenarioNumber::kMaxWorldCoordinate, out, problem);
}

bool PoseCondition(const char* what, Vector3 (Transform::*read)() const, const Words& args, std::string& seen) {
  Vector3 expected;
  float tolerance = 0.01f;
  std::string problem;
  bool parsed = (args.size() == 4 || (args.size() == 6 && args[4] == "within" &&
                                      ScenarioNumber::Read(args[5], "a tolerance", 0,
                                                           ScenarioNumber::kMaxWorldCoordinate, tolerance, problem))) &&
                ParseFloat(args[1], expected.x, problem) && ParseFloat(args[2], expected.y, problem) &&
                ParseFloat(args[3], expected.z, problem);
  if (!parsed) {
    seen = std::string("expected: ") + what + " PATH X Y Z [within TOLERANCE]" +
           (problem.empty() ? "" : ": " + problem);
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
