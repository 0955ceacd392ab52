// Scenario step of the ad breaks, doing what a level's ad-break zone does when it is entered:
//   adbreak     asks the ad-break service for a break (shown only when the 90 s gate is open
//               and an interstitial is ready)
#include <memory>

#include "engine/automation/ScenarioRunner.h"
#include "engine/di/ProjectContext.h"
#include "game/shell/IAdBreakService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine AdBreakStep(ScenarioRunner& runner, Words args) {
  std::shared_ptr<IAdBreakService> adBreaks;
  if (!args.empty() || !Engine::ProjectContext::Get().Container().TryResolve(adBreaks) || !adBreaks) {
    runner.Fail(args.empty() ? "adbreak: there is no ad-break service" : ScenarioRunner::Expected("adbreak"));
    co_return;
  }
  adBreaks->WaitForAdAndShow().Forget();
}

const bool registered = [] {
  ScenarioRunner::AddStep("adbreak", AdBreakStep);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
