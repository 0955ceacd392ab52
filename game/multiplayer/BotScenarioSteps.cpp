// Scenario steps around the level's ghost bots:
//   bots start                starts the scene's bots; a scene without a bot system (the tower's
//                             live flow has none) gets one, with the shipped bot template, the
//                             nicknames, the scene's random looks and checkpoint system
// conditions:
//   bots N                    N bots are in play
//   bot-plays replay-file N   a bot in play replays the run of recorded file N
//   bot-moving                a bot in play has left its run's first sample
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"
#include "game/multiplayer/BotSystem.h"

namespace Game::Scripts::BotSystem {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// A null result comes with its reason already in seen, so a condition can return false without
// writing there.
BotSystem* SceneBots(std::string& seen) {
  BotSystem* system = Engine::Runtime::Current().FindObjectOfType<BotSystem>();
  if (!system) seen = "the scene has no bot system";
  return system;
}

// Equals leaves the time out, so it is compared on its own. Comparing times exactly works because
// both runs were decoded from bytes, where the same stored number gives the same float. The size
// test first keeps the index in range for both.
bool SameRun(const BotReplay& a, const BotReplay& b) {
  if (a.checkPointIndex != b.checkPointIndex || a.recordDatas.size() != b.recordDatas.size()) return false;
  for (std::size_t k = 0; k < a.recordDatas.size(); ++k)
    if (a.recordDatas[k].time != b.recordDatas[k].time || !a.recordDatas[k].Equals(b.recordDatas[k])) return false;
  return true;
}

Engine::Routine BotsStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || args[0] != "start") {
    runner.Fail(ScenarioRunner::Expected("bots start"));
    co_return;
  }
  Engine::Runtime& runtime = Engine::Runtime::Current();
  BotSystem* system = runtime.FindObjectOfType<BotSystem>();
  if (!system) {
    // The template is loaded before the object is created, so a missing one leaves the scene
    // without a half-built bot system.
    auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Bot");
    if (!prefab) {
      runner.Fail("bots start: no bot template Prefabs/Bot");
      co_return;
    }
    system = Engine::GameObject::Create("BotSystem")->AddComponent<BotSystem>();
    // Play reads the template, checkpoint system and nicknames, so they must be set before it. A
    // scene object that is not found is passed on as null: Play then warns about checkpoints, and
    // TryPushBot leaves out the random looks.
    system->SetUp(prefab, runtime.FindObjectOfType<CustomizeCharacterSystem::RandomEquipCharacter>(),
                  runtime.FindObjectOfType<CheckpointSystem::CheckpointsSystem>(),
                  Engine::Resources::Load<Engine::TextAsset>("BotSystem/Nicknames"));
  }
  // On a system that has already played this does nothing, so the step can be repeated.
  system->Play();
}

bool BotsCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t count = 0;
  std::string problem;
  // The word count is tested first, so args[0] is read only when it exists; with a wrong count the
  // problem text stays empty.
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
    // The file is read again on each check, from the folder of the system's own scene. A read that
    // throws makes the condition false, with the reason in seen.
    recorded = BotReplayReadWriteFileBytes::ReadSingleFile(
        BotReplaySaveLoad::GetPersistentPath(system->Scene(), static_cast<int>(file)));
  } catch (const std::exception& e) {
    seen = e.what();
    return false;
  }
  // Written before the search as the answer for no match; a match replaces it.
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
  // Index 0 is the first sample, so a higher one means that the bot has moved on in its run; one
  // such bot is enough.
  for (const auto& [bot, replay] : system->BotsInPlay())
    if (bot && bot->CurrentReplayDataIndex() > 0) {
      seen = "bot '" + bot->NickName() + "' at sample " + std::to_string(bot->CurrentReplayDataIndex());
      return true;
    }
  return false;
}

// Initialising this constant enters the names with the runner at program start, so no other code
// has to call for it. The word bots is entered twice, as a step and as a condition.
const bool registered = [] {
  ScenarioRunner::AddStep("bots", BotsStep);
  ScenarioRunner::AddCondition("bots", BotsCondition);
  ScenarioRunner::AddCondition("bot-plays", BotPlaysCondition);
  ScenarioRunner::AddCondition("bot-moving", BotMovingCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::BotSystem
