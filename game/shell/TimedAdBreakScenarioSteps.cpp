// Scenario condition on the timed ad breaks of a scene-placed level:
//   ad-break counting|due|break   play time still counts; it has passed and the break waits
//                                 for a checkpoint (or a ready ad); the break is on
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Runtime.h"
#include "game/shell/ShowAdsByTimer.h"

namespace Game::Scripts::Ads {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool BreakCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "counting" && args[0] != "due" && args[0] != "break")) {
    seen = "expected: ad-break counting|due|break";
    return false;
  }
  auto* timer = Engine::Runtime::Current().FindObjectOfType<ShowAdsByTimer>();
  if (!timer) {
    seen = "the scene has no timed ad breaks";
    return false;
  }
  seen = timer->InBreak() ? "break" : timer->CurrentTime() < timer->showAdsTime ? "counting" : "due";
  seen += " (" + std::to_string(timer->CurrentTime()) + " s of play)";
  return seen.rfind(args[0] + " ", 0) == 0;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("ad-break", BreakCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Ads
