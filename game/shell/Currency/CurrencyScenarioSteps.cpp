// Scenario steps and conditions on the currencies, so a script can give the player money and
// check what the game paid or took:
//   coins add N | coins set N        earn (a negative N spends) or set the coins, as the game does
//   diamonds add N | diamonds set N  the same for the diamonds
//   coins N | diamonds N             the amount held now
#include <climits>
#include <cstdint>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace GameResources {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool Amount(const std::string& text, std::int64_t& out, std::string& problem) {
  return ScenarioNumber::ReadWhole(text, "an amount", INT_MIN, INT_MAX, out, problem);
}

// A coroutine of its own (not a capturing lambda), so its arguments live in its frame.
Engine::Routine Change(ScenarioRunner& runner, Words args, ResourceType type, std::string word) {
  const std::string usage = word + " add N | " + word + " set N";
  std::int64_t amount = 0;
  std::string problem;
  if (args.size() != 2 || (args[0] != "add" && args[0] != "set")) {
    runner.Fail(ScenarioRunner::Expected(usage));
    co_return;
  }
  if (!Amount(args[1], amount, problem)) {
    runner.Fail(ScenarioRunner::Expected(usage, problem));
    co_return;
  }
  auto resource = ResourceSystem::GetResource(type);
  if (args[0] == "add") resource->Add(static_cast<int>(amount));
  else resource->SetCount(static_cast<int>(amount));
}

Engine::Automation::StepHandler ChangeStep(ResourceType type, const std::string& word) {
  return [type, word](ScenarioRunner& runner, Words args) { return Change(runner, std::move(args), type, word); };
}

Engine::Automation::ConditionHandler AmountCondition(ResourceType type, std::string word) {
  return [type, word](ScenarioRunner&, const Words& args, std::string& seen) {
    std::int64_t wanted = 0;
    std::string problem;
    if (args.size() != 1 || !Amount(args[0], wanted, problem)) {
      seen = ScenarioRunner::Expected(word + " N", problem);
      return false;
    }
    const int count = ResourceSystem::GetResource(type)->Count();
    seen = "the player has " + std::to_string(count) + " " + word;
    return count == wanted;
  };
}

const bool registered = [] {
  ScenarioRunner::AddStep("coins", ChangeStep(ResourceType::Coins, "coins"));
  ScenarioRunner::AddStep("diamonds", ChangeStep(ResourceType::Diamonds, "diamonds"));
  ScenarioRunner::AddCondition("coins", AmountCondition(ResourceType::Coins, "coins"));
  ScenarioRunner::AddCondition("diamonds", AmountCondition(ResourceType::Diamonds, "diamonds"));
  return true;
}();

}  // namespace
}  // namespace GameResources
