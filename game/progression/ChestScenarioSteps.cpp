// Scenario steps and conditions of the level's chests:
//   chest open PATH             the player presses the chest's open button (the chest at PATH)
//   chest PATH ready|cooling    whether the chest at PATH can be opened now
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "game/progression/BaseChest.h"

namespace Game::Scripts::Chest {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

BaseChest* FindChest(const std::string& path) {
  Engine::GameObject* object = Engine::GameObject::Find(path);
  return object ? object->GetComponent<BaseChest>() : nullptr;
}

Engine::Routine ChestStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 2 || args[0] != "open") {
    runner.Fail(ScenarioRunner::Expected("chest open PATH"));
    co_return;
  }
  BaseChest* chest = FindChest(args[1]);
  if (!chest) {
    runner.Fail("chest: there is no chest at " + args[1]);
    co_return;
  }
  chest->OnClick();
}

bool ChestCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[1] != "ready" && args[1] != "cooling")) {
    seen = "expected: chest PATH ready|cooling";
    return false;
  }
  BaseChest* chest = FindChest(args[0]);
  if (!chest || !chest->OpenButton()) {
    seen = "no chest at " + args[0];
    return false;
  }
  const bool ready = chest->OpenButton()->ActiveSelf();
  seen = ready ? "the chest is ready" : "the chest is cooling down";
  return ready == (args[1] == "ready");
}

const bool registered = [] {
  ScenarioRunner::AddStep("chest", ChestStep);
  ScenarioRunner::AddCondition("chest", ChestCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Chest
