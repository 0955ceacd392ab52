// Scenario steps of the level windows, for windows whose owner is not in the level yet (the
// win point's press, the ad break, the rate-me prompt):
//   window NAME    the level window NAME made through the game's window factory and shown, as
//                  its owner does (CharacterUi comes with its inventory button); the script
//                  then waits for "[UI]/NAME(Clone)"
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "game/shell/WindowShowcase.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine WindowStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1) {
    runner.Fail(ScenarioRunner::Expected("window NAME"));
    co_return;
  }
  Engine::GameObject* opener = Engine::GameObject::Create("ScenarioWindowOpener");
  auto* showcase = opener->AddComponent<WindowShowcase>();
  Engine::ProjectContext::Get().Container().InjectGameObject(opener);
  showcase->Open(args[0]);
}

const bool registered = [] {
  ScenarioRunner::AddStep("window", WindowStep);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
