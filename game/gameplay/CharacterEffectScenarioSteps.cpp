// The scenario condition on the character's sprint ribbon: "trail PATH emitting|idle" holds
// when the trail renderer at PATH lays a ribbon (emitting) or not (idle).
#include <string>

#include "engine/anim/TrailRenderer.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"

namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool TrailCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[1] != "emitting" && args[1] != "idle")) {
    seen = "expected: trail PATH emitting|idle";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* trail = object ? object->GetComponent<Engine::TrailRenderer>() : nullptr;
  if (!trail) {
    seen = "no trail at '" + args[0] + "'";
    return false;
  }
  const char* state = trail->Emitting() ? "emitting" : "idle";
  seen = "'" + args[0] + "' is " + state + " with " + std::to_string(trail->PositionCount()) + " points";
  return args[1] == state;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("trail", TrailCondition);
  return true;
}();

}  // namespace
