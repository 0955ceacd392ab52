// Scenario step and condition on the timed ad breaks of a scene-placed level:
//   ad-break after SECONDS        the play time between breaks (as the level's scene sets it)
//   ad-break counting|due|break   play time still counts; it has passed and the break waits
//                                 for a checkpoint (or a ready ad); the break is on
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "game/shell/ShowAdsByTimer.h"

namespace Game::Scripts::Ads {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

ShowAdsByTimer* LevelTimer(std::string& seen) {
  auto* timer = Engine::Runtime::Current().FindObjectOfType<ShowAdsByTimer>();
  if (!timer) seen = "the scene has no timed ad breaks";
  return timer;
}

Engine::Routine AfterStep(ScenarioRunner& runner, Words args) {
  double seconds = 0;
  std::string problem;
  if (args.size() != 2 || args[0] != "after" || !ScenarioNumber::Read(args[1], "SECONDS", 0, 3600, seconds, problem)) {
    runner.Fail(ScenarioRunner::Expected("ad-break after SECONDS", problem));
    co_return;
  }
  std::string seen;
  ShowAdsByTimer* timer = LevelTimer(seen);
  if (!timer) {
    runner.Fail(seen);
    co_return;
  }
  timer->showAdsTime = static_cast<float>(seconds);
}

bool BreakCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "counting" && args[0] != "due" && args[0] != "break")) {
    seen = "expected: ad-break counting|due|break";
    return false;
  }
  ShowAdsByTimer* timer = LevelTimer(seen);
  if (!timer) return false;
  seen = timer->InBreak() ? "break" : timer->CurrentTime() < timer->showAdsTime ? "counting" : "due";
  seen += " (" + std::to_string(timer->CurrentTime()) + " s of play)";
  return seen.rfind(args[0] + " ", 0) == 0;
}

const bool registered = [] {
  ScenarioRunner::AddStep("ad-break", AfterStep);
  ScenarioRunner::AddCondition("ad-break", BreakCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Ads
