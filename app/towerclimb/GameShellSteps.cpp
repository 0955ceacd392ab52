/*
 * Adds a "switch" step to the scenario runner. The step turns its one word into a scene, resolves
 * the scene switcher from the project container and asks it for the switch; the first of these
 * that does not work out fails the run with its own message.
 */
#include "GameShellSteps.h"

#include "audio/game/ISceneLoaderService.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Routine.h"
#include "engine/di/ProjectContext.h"
#include "framework/game/Scenes.h"

namespace TowerClimb {

namespace {

Engine::Routine SwitchStep(Engine::Automation::ScenarioRunner& runner, Engine::Automation::Words args) {
  if (args.size() != 1) {
    runner.Fail("expected: switch SCENE");
    co_return;
  }
  const ORBEX::Scenes scene = ORBEX::SceneFromName(args[0]);
  if (scene == ORBEX::Scenes::None) {
    runner.Fail("'" + args[0] + "' is no scene of the game");
    co_return;
  }
  std::shared_ptr<Game::Scripts::Infrastructure::ISceneLoaderService> switcher;
  if (!Engine::ProjectContext::Get().Container().TryResolve(switcher)) {
    runner.Fail("the game's scene switcher is not bound");
    co_return;
  }
  switcher->SwitchToScene(scene);
  // Ends the step one frame after the request, so the step itself does not wait until the new
  // scene is there.
  co_await Engine::Wait::NextFrame();
}

}  // namespace

void RegisterGameShellSteps() {
  static const bool registered = [] {
    Engine::Automation::ScenarioRunner::AddStep("switch", SwitchStep);
    return true;
  }();
  (void)registered;
}

}  // namespace TowerClimb
