// Scenario conditions on what the analytics service has recorded, read from its file:
//   analytics screen NAME     a screen view of the screen NAME (a "LogScreen" event of the hub)
//   analytics event NAME [FIELD VALUE]   an event named NAME (with that field's value as text)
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

std::string ValueText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Recorded(const Words& args, int& lines) {
  const std::string& kind = args[0];
  const std::string& name = args[1];
  std::ifstream file(Analytics::FilePath());
  bool found = false;
  lines = 0;
  for (std::string text; std::getline(file, text);) {
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded()) continue;
    ++lines;
    if (kind == "event") {
      if (line.value("event", "") != name) continue;
      const nlohmann::json& params = line["params"];
      found = found || args.size() == 2 ||
              (params.is_object() && params.contains(args[2]) && ValueText(params[args[2]]) == args[3]);
    } else if (line.value("event", "") == Analytics::EventScreenView) {
      const nlohmann::json& params = line["params"];
      found = found || (params.is_object() && params.value(Analytics::ParameterScreenName, "") == name);
    }
  }
  return found;
}

bool AnalyticsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const bool shaped = (args.size() == 2 && args[0] == "screen") ||
                      (!args.empty() && args[0] == "event" && (args.size() == 2 || args.size() == 4));
  if (!shaped) {
    seen = ScenarioRunner::Expected("analytics screen NAME | analytics event NAME [FIELD VALUE]");
    return false;
  }
  int lines = 0;
  const bool found = Recorded(args, lines);
  std::string wanted = args[0] + " " + args[1];
  if (args.size() == 4) wanted += " " + args[2] + " " + args[3];
  seen = std::to_string(lines) + " analytics lines, " + (found ? "" : "none ") + "with " + wanted;
  return found;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("analytics", AnalyticsCondition);
  return true;
}();

}  // namespace
}  // namespace ORBEX::AnalyticsLog
