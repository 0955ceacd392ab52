// Scenario conditions around the level's ghost bots:
//   bots N                    N bots are in play
//   bot-plays replay-file N   a bot in play replays the run of recorded file N
//   bot-moving                a bot in play has left its run's first sample
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Runtime.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"
#include "game/multiplayer/BotSystem.h"

namespace Game::Scripts::BotSystem {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

BotSystem* SceneBots(std::string& seen) {
  BotSystem* system = Engine::Runtime::Current().FindObjectOfType<BotSystem>();
  if (!system) seen = "the scene has no bot system";
  return system;
}

bool SameRun(const BotReplay& a, const BotReplay& b) {
  if (a.checkPointIndex != b.checkPointIndex || a.recordDatas.size() != b.recordDatas.size()) return false;
  for (std::size_t k = 0; k < a.recordDatas.size(); ++k)
    if (a.recordDatas[k].time != b.recordDatas[k].time || !a.recordDatas[k].Equals(b.recordDatas[k])) return false;
  return true;
}

bool BotsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t count = 0;
  std::string problem;
  if (args.size() != 1 || !ScenarioNumber::ReadWhole(args[0], "N", 0, 1000, count, problem)) {
    seen = ScenarioRunner::Expected("bots N", problem);
    return false;
  }
  BotSystem* system = SceneBots(seen);
  if (!system) return false;
  seen = std::to_string(system->BotsInPlay().size()) + " bots in play";
  return static_cast<std::int64_t>(system->BotsInPlay().size()) == count;
}

bool BotPlaysCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t file = 0;
  std::string problem;
  if (args.size() != 2 || args[0] != "replay-file" ||
      !ScenarioNumber::ReadWhole(args[1], "N", 0, 1'000'000, file, problem)) {
    seen = ScenarioRunner::Expected("bot-plays replay-file N", problem);
    return false;
  }
  BotSystem* system = SceneBots(seen);
  if (!system) return false;
  BotReplay recorded;
  try {
    recorded = BotReplayReadWriteFileBytes::ReadSingleFile(
        BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameScene, static_cast<int>(file)));
  } catch (const std::exception& e) {
    seen = e.what();
    return false;
  }
  seen = std::to_string(system->BotsInPlay().size()) + " bots in play, none on recorded file " + args[1];
  for (const auto& [bot, replay] : system->BotsInPlay())
    if (bot && SameRun(*replay, recorded)) {
      seen = "bot " + bot->GetGameObject()->Name() + " '" + bot->NickName() + "' replays file " + args[1];
      return true;
    }
  return false;
}

bool BotMovingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (!args.empty()) {
    seen = ScenarioRunner::Expected("bot-moving");
    return false;
  }
  BotSystem* system = SceneBots(seen);
  if (!system) return false;
  seen = "no bot has left its first sample";
  for (const auto& [bot, replay] : system->BotsInPlay())
    if (bot && bot->CurrentReplayDataIndex() > 0) {
      seen = "bot '" + bot->NickName() + "' at sample " + std::to_string(bot->CurrentReplayDataIndex());
      return true;
    }
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("bots", BotsCondition);
  ScenarioRunner::AddCondition("bot-plays", BotPlaysCondition);
  ScenarioRunner::AddCondition("bot-moving", BotMovingCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::BotSystem
