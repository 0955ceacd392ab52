// Scenario steps around the brainrot collection:
//   collect ID [TIMES]              collects the brainrot as a pick-up does (once by default)
//   condition: brainrot ID count N  the copies held now
//              brainrot ID saved N  the copies in the preference file, what a restart would read
//              brainrot ID level N  its level
//              inventory open | inventory closed   the inventory window, as its toggle sees it
//              small-banner shown | small-banner hidden
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/di/ProjectContext.h"
#include "engine/io/Json.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/ads/AdsManager.h"
#include "game/progression/IBrainrotService.h"
#include "game/progression/ILevelService.h"
#include "game/progression/InventoryService.h"
#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// Gives null when nothing is bound under T, which the callers turn into a message instead of going
// on.
template <typename T>
std::shared_ptr<T> Service() {
  std::shared_ptr<T> service;
  Engine::ProjectContext::Get().Container().TryResolve(service);
  return service;
}

// -1 when the file holds no readable record.
int SavedCount(const std::string& id) {
  // Reads the file itself, not the preferences in memory, so a change not yet flushed does not
  // show.
  std::ifstream in(Engine::PlayerPrefs::FilePath());
  // Parsing without exceptions turns a missing or broken file into a value that is no object,
  // which the next check answers with -1.
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (!file.is_object() || !file.contains("string") || !file["string"].contains("Progress")) return -1;
  PlayerProgress stored;
  std::string error;
  // The progress is kept as JSON text inside a JSON string, so it takes this second parse.
  if (!Engine::Json::TryRead(file["string"]["Progress"].get<std::string>(), stored, Engine::JsonForm::Game, error))
    return -1;
  // A readable record without an inventory, or without this id, means 0 copies and stays distinct
  // from -1.
  if (!stored.InventoryData) return 0;
  auto found = stored.InventoryData->Inventory.find(id);
  return found == stored.InventoryData->Inventory.end() ? 0 : found->second;
}

Engine::Routine CollectStep(ScenarioRunner& runner, Words args) {
  const char* usage = "collect ID [TIMES]";
  std::int64_t times = 1;
  std::string problem;
  // With the ID alone ReadWhole is not reached, so times keeps its 1. A given TIMES must be a
  // whole number from 1 to 1000.
  if (args.empty() || args.size() > 2 ||
      (args.size() == 2 && !ScenarioNumber::ReadWhole(args[1], "TIMES", 1, 1000, times, problem))) {
    runner.Fail(ScenarioRunner::Expected(usage, problem));
    co_return;
  }
  auto brainrots = Service<IBrainrotService>();
  if (!brainrots) {
    runner.Fail("the brainrot service is not bound");
    co_return;
  }
  auto config = brainrots->GetConfig(args[0]);
  if (!config) {
    runner.Fail("'" + args[0] + "' is no brainrot of the catalogue");
    co_return;
  }
  // One call per copy, all without yielding: "collect ID 3" collects three times before the step
  // ends.
  for (std::int64_t i = 0; i < times; ++i) brainrots->CollectBrainrot(config);
}

bool BrainrotCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t expected = 0;
  std::string problem;
  // N may be -1 so that a scenario can expect "saved -1", a file with no readable record.
  if (args.size() != 3 || (args[1] != "count" && args[1] != "saved" && args[1] != "level") ||
      !ScenarioNumber::ReadWhole(args[2], "N", -1, 1'000'000, expected, problem)) {
    seen = ScenarioRunner::Expected("brainrot ID count|saved|level N", problem);
    return false;
  }
  int actual = 0;
  if (args[1] == "saved") {
    actual = SavedCount(args[0]);
  } else if (args[1] == "count") {
    auto inventory = Service<IInventoryService>();
    if (!inventory) {
      seen = "the inventory service is not bound";
      return false;
    }
    actual = inventory->GetItemQuantity(args[0]);
  } else {
    auto levels = Service<ILevelService>();
    if (!levels) {
      seen = "the level service is not bound";
      return false;
    }
    actual = levels->GetCurrentLevel(args[0]);
  }
  // Filled in on success and failure alike, so the report can show the number found beside the one
  // expected.
  seen = args[0] + " " + args[1] + " " + std::to_string(actual);
  return actual == expected;
}

bool InventoryCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "open" && args[0] != "closed")) {
    seen = "expected: inventory open|closed";
    return false;
  }
  // Asks for the concrete class, unlike the count above, so the container must have a binding
  // under InventoryService itself.
  auto inventory = Service<InventoryService>();
  if (!inventory) {
    seen = "the inventory service is not bound";
    return false;
  }
  const bool open = inventory->IsInventoryPanelOpen();
  seen = open ? "the inventory is open" : "the inventory is closed";
  // One comparison serves both words: "closed" gives false on the right, which matches a panel
  // that is not open.
  return open == (args[0] == "open");
}

bool SmallBannerCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "shown" && args[0] != "hidden")) {
    seen = "expected: small-banner shown|hidden";
    return false;
  }
  // Asked of the ads manager directly, so this condition works without a bound service.
  const bool shown = ORBEX::AdsManager::GetBannerVisible();
  seen = shown ? "the small banner is shown" : "the small banner is hidden";
  return shown == (args[0] == "shown");
}

// Runs during static initialisation, so the words are registered without a call from elsewhere.
// The word itself is not part of args, which begin with what follows it.
const bool registered = [] {
  ScenarioRunner::AddStep("collect", CollectStep);
  ScenarioRunner::AddCondition("brainrot", BrainrotCondition);
  ScenarioRunner::AddCondition("inventory", InventoryCondition);
  ScenarioRunner::AddCondition("small-banner", SmallBannerCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
