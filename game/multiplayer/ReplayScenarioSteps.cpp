// Scenario steps around the replay recorder:
//   recording on|off          recording mode, as the developer overlay's toggle sets it
//   recorder NAME             puts the level's recorder into the scene, recording the named
//                             character, as a level that carries one does
//   recorder checkpoint ID    what the level's checkpoint system does on reaching checkpoint
//                             ID: the running recording is saved and one from ID begins
//   recorder take-back        the overlay's "last recorded file is a bug" button
//   condition: recorder recording | recorder idle
//              replay-file N samples MIN     recorded file N reads back with MIN or more samples
//              replay-file N checkpoint ID   ... and starts at checkpoint ID
//              replay-file N missing
#include <filesystem>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/Character.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::BotSystem {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine RecordingStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
    runner.Fail("expected: recording on|off");
    co_return;
  }
  BotInstructionsRecorder::SetGlobalRecording(args[0] == "on");
}

Engine::Routine RecorderStep(ScenarioRunner& runner, Words args) {
  const char* usage = "recorder NAME | recorder checkpoint ID | recorder take-back";
  BotInstructionsRecorder* recorder = BotInstructionsRecorder::Instance();
  if (args.size() == 2 && args[0] == "checkpoint") {
    std::int64_t id = 0;
    std::string problem;
    if (!ScenarioNumber::ReadWhole(args[1], "ID", 0, 32767, id, problem)) {
      runner.Fail(ScenarioRunner::Expected(usage, problem));
    } else if (!recorder) {
      runner.Fail("recorder: the scene has no recorder");
    } else {
      recorder->StopRecord(true);
      recorder->StartRecord(static_cast<int>(id));
    }
    co_return;
  }
  if (args.size() == 1 && args[0] == "take-back") {
    if (!recorder) runner.Fail("recorder: the scene has no recorder");
    else recorder->LastRecordedFileIsBug();
    co_return;
  }
  if (args.size() != 1) {
    runner.Fail(ScenarioRunner::Expected(usage));
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  Level::Character* character = object ? object->GetComponent<Level::Character>() : nullptr;
  if (!character) {
    runner.Fail("recorder: no character '" + args[0] + "'");
    co_return;
  }
  Engine::GameObject* holder = Engine::GameObject::Create("BotInstructionsRecorder");
  holder->AddComponent<BotInstructionsRecorder>()->SetCharacter(character);
}

bool RecorderCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "recording" && args[0] != "idle")) {
    seen = "expected: recorder recording|idle";
    return false;
  }
  BotInstructionsRecorder* recorder = BotInstructionsRecorder::Instance();
  if (!recorder) {
    seen = "the scene has no recorder";
    return false;
  }
  seen = recorder->IsRecording() ? "recording" : "idle";
  return seen == args[0];
}

bool ReplayFileCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const char* usage = "replay-file N samples MIN | replay-file N checkpoint ID | replay-file N missing";
  std::int64_t file = 0, value = 0;
  std::string problem;
  const bool missing = args.size() == 2 && args[1] == "missing";
  if ((args.size() != 3 && !missing) || !ScenarioNumber::ReadWhole(args[0], "N", 0, 1'000'000, file, problem) ||
      (!missing && ((args[1] != "samples" && args[1] != "checkpoint") ||
                    !ScenarioNumber::ReadWhole(args[2], "the value", -32768, 1'000'000, value, problem)))) {
    seen = ScenarioRunner::Expected(usage, problem);
    return false;
  }
  // The files of the level played: the scene its recorder records for.
  const BotInstructionsRecorder* recorder = BotInstructionsRecorder::Instance();
  const ORBEX::Scenes scene = recorder ? recorder->Scene() : ORBEX::Scenes::GameScene;
  const std::string path = BotReplaySaveLoad::GetPersistentPath(scene, static_cast<int>(file));
  if (missing) {
    seen = std::filesystem::exists(path) ? path + " exists" : path + " is missing";
    return !std::filesystem::exists(path);
  }
  BotReplay replay;
  try {
    replay = BotReplayReadWriteFileBytes::ReadSingleFile(path);
  } catch (const std::exception& e) {
    seen = e.what();
    return false;
  }
  seen = "file " + std::to_string(file) + ": " + std::to_string(replay.recordDatas.size()) +
         " samples from checkpoint " + std::to_string(replay.checkPointIndex);
  if (args[1] == "samples") return static_cast<std::int64_t>(replay.recordDatas.size()) >= value;
  return replay.checkPointIndex == value;
}

const bool registered = [] {
  ScenarioRunner::AddStep("recording", RecordingStep);
  ScenarioRunner::AddStep("recorder", RecorderStep);
  ScenarioRunner::AddCondition("recorder", RecorderCondition);
  ScenarioRunner::AddCondition("replay-file", ReplayFileCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::BotSystem
