// Scenario condition on the older input layer of scene-placed levels:
//   input-type None|Mobile|KeyboardMouse|Gamepad   the kind of device the player used last
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "game/gameplay/InputSystemManager.h"

namespace Game::Scripts::InputSystems {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool TypeCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: input-type None|Mobile|KeyboardMouse|Gamepad";
    return false;
  }
  seen = InputSystemTypeName(InputSystemManager::CurrentInputSystemType());
  return seen == args[0];
}

const bool registered = [] {
  ScenarioRunner::AddCondition("input-type", TypeCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::InputSystems
