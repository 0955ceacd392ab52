// Scenario conditions on the tower's save points:
//   savepoint N offered | savepoint N hidden   whether save point N still offers its buttons
//   stored-checkpoint N                        the checkpoint number in the preference file, what
//                                              a restart would read (-1: none or no record)
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/gameplay/ActivateCheckpoint.h"

namespace Game::Scripts::Checkpoints {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// Accepts a whole decimal number from -1 to 1000000. The end pointer must reach the closing zero,
// so "12x" fails, and empty text is refused separately. -1 is let through so that a scenario can
// ask for the no-record case.
bool Whole(const std::string& text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  out = static_cast<int>(value);
  return !text.empty() && end && *end == '\0' && value >= -1 && value <= 1000000;
}

// Parses twice, because the Progress entry is a text that itself holds JSON. The false argument
// makes a failed parse return a discarded value instead of throwing; that is no object, so an
// absent or broken file gives -1.
int StoredCheckpoint() {
  std::ifstream in(Engine::PlayerPrefs::FilePath());
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (!file.is_object() || !file.contains("string") || !file["string"].contains("Progress")) return -1;
  const nlohmann::json record = nlohmann::json::parse(file["string"]["Progress"].get<std::string>(), nullptr, false);
  if (!record.is_object() || !record.contains("CheckpointData") || !record["CheckpointData"].is_object()) return -1;
  const nlohmann::json& number = record["CheckpointData"]["CheckpointNumber"];
  return number.is_number_integer() ? number.get<int>() : -1;
}

bool SavePointCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  int id = 0;
  if (args.size() != 2 || !Whole(args[0], id) || (args[1] != "offered" && args[1] != "hidden")) {
    seen = "expected: savepoint N offered|hidden";
    return false;
  }
  // Searches the live objects on every call, and the first point with the id decides.
  for (auto* point : Engine::Runtime::Current().FindObjectsOfType<ActivateCheckpoint>()) {
    if (point->Id() != id) continue;
    const bool offered = point->IsOffered();
    seen = "save point " + args[0] + (offered ? " offers its buttons" : " has hidden its buttons");
    return offered == (args[1] == "offered");
  }
  // An absent point fails both words, so "hidden" is not met by a point that does not exist.
  seen = "no save point " + args[0];
  return false;
}

bool StoredCheckpointCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  int expected = 0;
  if (args.size() != 1 || !Whole(args[0], expected)) {
    seen = "expected: stored-checkpoint N";
    return false;
  }
  const int stored = StoredCheckpoint();
  // Filled in whether or not the numbers match, so the caller can report what was found.
  seen = "the stored checkpoint is " + std::to_string(stored);
  return stored == expected;
}

// Initialising this constant is what adds both conditions to the runner; its value carries no
// meaning.
const bool registered = [] {
  ScenarioRunner::AddCondition("savepoint", SavePointCondition);
  ScenarioRunner::AddCondition("stored-checkpoint", StoredCheckpointCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Checkpoints
