// Scenario steps for what the platform tells the game about the app and the device, so
// focus, background and connectivity handling can run headless:
//
// Steps:      focus lost | focus gained      the window loses or regains focus
//             app pause | app resume          the app goes to the background or returns
//             reachability online | offline   the device's internet comes or goes
// Conditions: timescale X                     the game's time scale (within 0.001)
#include <cmath>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Automation {
namespace {

constexpr float kTimeScaleTolerance = 0.001f;

Routine FocusStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) {
    runner.Fail("expected: focus lost | focus gained");
    co_return;
  }
  Runtime::Current().SendApplicationFocus(args[0] == "gained");
  co_return;
}

Routine AppStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || (args[0] != "pause" && args[0] != "resume")) {
    runner.Fail("expected: app pause | app resume");
    co_return;
  }
  Runtime::Current().SendApplicationPause(args[0] == "pause");
  co_return;
}

Routine ReachabilityStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || (args[0] != "online" && args[0] != "offline")) {
    runner.Fail("expected: reachability online | reachability offline");
    co_return;
  }
  Application::SetInternetReachability(args[0] == "online" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : NetworkReachability::NotReachable);
  co_return;
}

bool TimeScaleCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float wanted = 0;
  if (args.size() != 1 || !ScenarioNumber::Read(args[0], "a time scale", 0, 100, wanted, seen)) {
    if (seen.empty()) seen = "expected: timescale X";
    return false;
  }
  seen = "the time scale is " + std::to_string(Time::TimeScale());
  return std::fabs(Time::TimeScale() - wanted) <= kTimeScaleTolerance;
}

const bool registered = [] {
  ScenarioRunner::AddStep("focus", FocusStep);
  ScenarioRunner::AddStep("app", AppStep);
  ScenarioRunner::AddStep("reachability", ReachabilityStep);
  ScenarioRunner::AddCondition("timescale", TimeScaleCondition);
  return true;
}();

}  // namespace
}  // namespace Engine::Automation
