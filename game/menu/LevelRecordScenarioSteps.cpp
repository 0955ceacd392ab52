// Scenario steps on the scene-placed levels' records:
//   level-records reload   the records as the next start of the game finds them: the preference
//                          store is read again from its file (what reached only its memory is
//                          gone, as a kill would leave it) and the records from it, in place
#include "engine/automation/ScenarioRunner.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/menu/LevelsData.h"

namespace Game::Scripts::Menu {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine LevelRecordsStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || args[0] != "reload") {
    runner.Fail("expected: level-records reload");
    co_return;
  }
  Engine::PlayerPrefs::Reload();
  LevelsData::Current().Load();
  co_return;
}

const bool registered = [] {
  ScenarioRunner::AddStep("level-records", LevelRecordsStep);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Menu
