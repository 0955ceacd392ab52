// Scenario conditions on a level of scene-placed checkpoints:
//   checkpoint-record N          the level's record (the highest checkpoint reached) is N
//   checkpoint-coin ID shown|none   checkpoint ID shows a lent coin, or none
//   bait-items ID MIN            checkpoint ID's displays show MIN look items or more
#include <cstdint>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/BateItemPlaces.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/PickableResource.h"

namespace Game::Scripts::CheckpointSystem {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// Returns null with the reason in seen, so a caller can fail at once without writing a message of
// its own.
CheckpointsSystem* LevelCheckpoints(std::string& seen) {
  Level::LevelContext* context = Level::LevelContext::Instance();
  CheckpointsSystem* system = context ? context->CheckpointSystem() : nullptr;
  if (!system) seen = "the scene has no level context with a checkpoint system";
  return system;
}

// Parses the number first, so a malformed ID is reported before the level is searched. The match
// is on ID(), not on the position in the list; empty references are skipped, and the first of any
// duplicates wins.
Checkpoint* CheckpointWithId(const std::string& text, std::string& seen) {
  std::int64_t id = 0;
  std::string problem;
  if (!ScenarioNumber::ReadWhole(text, "ID", 0, 100000, id, problem)) {
    seen = problem;
    return nullptr;
  }
  CheckpointsSystem* system = LevelCheckpoints(seen);
  if (!system) return nullptr;
  for (const Engine::Ref<Checkpoint>& checkpoint : system->Checkpoints())
    if (checkpoint && checkpoint->ID() == id) return checkpoint.Get();
  seen = "the level has no checkpoint " + text;
  return nullptr;
}

// The lower bound is -1 because that is the record before the first checkpoint. The current record
// goes into seen on a match as well as on a mismatch.
bool RecordCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t wanted = 0;
  std::string problem;
  if (args.size() != 1 || !ScenarioNumber::ReadWhole(args[0], "N", -1, 100000, wanted, problem)) {
    seen = ScenarioRunner::Expected("checkpoint-record N", problem);
    return false;
  }
  CheckpointsSystem* system = LevelCheckpoints(seen);
  if (!system) return false;
  seen = "the record is " + std::to_string(system->CurrentCheckpointIndex());
  return system->CurrentCheckpointIndex() == wanted;
}

bool CoinCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 2 || (args[1] != "shown" && args[1] != "none")) {
    seen = "expected: checkpoint-coin ID shown|none";
    return false;
  }
  Checkpoint* checkpoint = CheckpointWithId(args[0], seen);
  if (!checkpoint) return false;
  PickableResource* coin = checkpoint->GetPickableResource();
  // Holding a coin is not enough: it and its parents must be active, so one that is held but
  // switched off reads as none.
  const bool shown = coin && coin->GetGameObject()->ActiveInHierarchy();
  seen = shown ? "shown" : "none";
  // The text reported is also the value compared, which works because args[1] was limited to these
  // two words above.
  return seen == args[1];
}

bool BaitCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t least = 0;
  std::string problem;
  if (args.size() != 2 || !ScenarioNumber::ReadWhole(args[1], "MIN", 0, 100, least, problem)) {
    seen = ScenarioRunner::Expected("bait-items ID MIN", problem);
    return false;
  }
  Checkpoint* checkpoint = CheckpointWithId(args[0], seen);
  if (!checkpoint) return false;
  Level::BateItemPlaces* places = checkpoint->BateItemPlaces();
  // A checkpoint without places counts as 0 items, so it passes MIN 0 and fails MIN 1.
  const int shown = places ? places->CurrentItemsCount() : 0;
  seen = std::to_string(shown) + " items shown";
  // A minimum, not an exact count: with MIN 3, both 3 and 5 pass and 2 fails.
  return shown >= least;
}

// Initialising this constant runs the lambda, which adds the three conditions without a call from
// elsewhere.
const bool registered = [] {
  ScenarioRunner::AddCondition("checkpoint-record", RecordCondition);
  ScenarioRunner::AddCondition("checkpoint-coin", CoinCondition);
  ScenarioRunner::AddCondition("bait-items", BaitCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::CheckpointSystem
