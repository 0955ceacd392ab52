// Scenario conditions on the game's input service, so a script can check what its keys,
// gamepad and on-screen controls reach the game as:
//   input button ID             the button is held
//   input down ID               the button went down (its press frame)
//   input axis ID X Y [within T]  the axis value, 0.01 unless T
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/di/ProjectContext.h"
#include "game/gameplay/IInputService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool InputCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const char* usage = "expected: input button ID, input down ID or input axis ID X Y [within T]";
  std::shared_ptr<IInputService> input;
  if (!Engine::ProjectContext::Get().Container().TryResolve(input)) {
    seen = "the game's input service is not bound";
    return false;
  }
  if (args.size() == 2 && (args[0] == "button" || args[0] == "down")) {
    const bool held = input->GetButton(args[1]);
    const bool down = input->GetButtonDown(args[1]);
    seen = "'" + args[1] + "' is " + (down ? "down" : held ? "held" : "up");
    return args[0] == "button" ? held : down;
  }
  float x = 0, y = 0, tolerance = 0.01f;
  const bool parsed = args.size() >= 4 && args[0] == "axis" && ScenarioNumber::Plain(args[2], x) &&
                      ScenarioNumber::Plain(args[3], y) &&
                      (args.size() == 4 ||
                       (args.size() == 6 && args[4] == "within" && ScenarioNumber::Plain(args[5], tolerance)));
  if (!parsed) {
    seen = usage;
    return false;
  }
  const Engine::Vector2 value = input->GetAxis(args[1]);
  char text[96];
  std::snprintf(text, sizeof(text), "(%.3f, %.3f)", value.x, value.y);
  seen = "'" + args[1] + "' is " + text;
  return std::abs(value.x - x) <= tolerance && std::abs(value.y - y) <= tolerance;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("input", InputCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
