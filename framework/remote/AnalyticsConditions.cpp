// Scenario conditions on what the analytics service has recorded, read from its file:
//   analytics screen NAME     a screen view of the screen NAME (a "LogScreen" event of the hub)
//   analytics event NAME      an event named NAME
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioRunner.h"
#include "engine/sdk/Analytics.h"

namespace ORBEX::AnalyticsLog {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;
using Engine::Sdk::Analytics;

bool Recorded(const std::string& kind, const std::string& name, int& lines) {
  std::ifstream file(Analytics::FilePath());
  bool found = false;
  lines = 0;
  for (std::string text; std::getline(file, text);) {
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded()) continue;
    ++lines;
    if (kind == "event") {
      found = found || line.value("event", "") == name;
    } else if (line.value("event", "") == Analytics::EventScreenView) {
      const nlohmann::json& params = line["params"];
      found = found || (params.is_object() && params.value(Analytics::ParameterScreenName, "") == name);
    }
  }
  return found;
}

bool AnalyticsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[0] != "screen" && args[0] != "event")) {
    seen = ScenarioRunner::Expected("analytics screen|event NAME");
    return false;
  }
  int lines = 0;
  const bool found = Recorded(args[0], args[1], lines);
  seen = std::to_string(lines) + " analytics lines, " + (found ? "" : "none ") + "with " + args[0] + " " + args[1];
  return found;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("analytics", AnalyticsCondition);
  return true;
}();

}  // namespace
}  // namespace ORBEX::AnalyticsLog
