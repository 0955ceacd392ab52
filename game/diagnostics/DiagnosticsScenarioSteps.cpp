// Scenario steps and conditions of the diagnostics tools, so a script can use them as a tester:
//   devtools on|off             the developer overlay shown or hidden (the hidden menu's toggle)
//   test-helper on|off          the test overlay added to or removed from the service object
//   log info|warning|error TEXT  a message in the engine log, as the game would write it
//   mover next|prev             the level's checkpoint mover pressed (one is placed if none)
// Conditions:
//   test-helper errors N        the test overlay's error count
//   test-helper list open|shut  whether the test overlay's error list is open
//   console N                   the messages the log console holds (its button's number)
//   console-text TEXT           the console's panel shows TEXT
//   mover at-checkpoint         the character stands at the level's current checkpoint
//   bot-recording on|off        the bot recorder's recording mode (the overlay's Record bots switch)
#include <cmath>
#include <string>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/core/ServiceContainer.h"
#include "game/diagnostics/CheckpointsMover.h"
#include "game/diagnostics/CustomConsole.h"
#include "game/diagnostics/InitializeDevCanvasOnLoad.h"
#include "game/diagnostics/TestHelper.h"
#include "game/gameplay/Character.h"
#include "game/multiplayer/BotInstructionsRecorder.h"

namespace DevTools {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

std::string Joined(const Words& args, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < args.size(); ++i) text += (i > from ? " " : "") + args[i];
  return text;
}

bool OnOff(const Words& args, bool& on) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return false;
  on = args[0] == "on";
  return true;
}

Engine::Routine DevToolsStep(ScenarioRunner& runner, Words args) {
  bool on = false;
  if (!OnOff(args, on)) {
    runner.Fail(ScenarioRunner::Expected("devtools on|off"));
    co_return;
  }
  InitializeDevCanvasOnLoad::SwitchState(on);
}

Engine::Routine TestHelperStep(ScenarioRunner& runner, Words args) {
  bool on = false;
  if (!OnOff(args, on)) {
    runner.Fail(ScenarioRunner::Expected("test-helper on|off"));
    co_return;
  }
  auto* helper = Engine::Runtime::Current().FindObjectOfType<ORBEX::TestHelper>();
  if (on && !helper) ORBEX::ServiceContainer::AddComponent<ORBEX::TestHelper>();
  if (!on && helper) Engine::Object::Destroy(helper);
}

Engine::Routine LogStep(ScenarioRunner& runner, Words args) {
  if (args.size() < 2 || (args[0] != "info" && args[0] != "warning" && args[0] != "error")) {
    runner.Fail(ScenarioRunner::Expected("log info|warning|error TEXT"));
    co_return;
  }
  const Engine::LogType type = args[0] == "info"      ? Engine::LogType::Log
                               : args[0] == "warning" ? Engine::LogType::Warning
                                                      : Engine::LogType::Error;
  Engine::Log::Write(type, Joined(args, 1), "at the scenario step\nat the scenario runner");
}

Engine::Routine MoverStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1 || (args[0] != "next" && args[0] != "prev")) {
    runner.Fail(ScenarioRunner::Expected("mover next|prev"));
    co_return;
  }
  Engine::Runtime& runtime = Engine::Runtime::Current();
  auto* mover = runtime.FindObjectOfType<Game::Scripts::DebugSystems::CheckpointsMover>();
  if (!mover)
    mover =
        Engine::GameObject::Create("CheckpointsMover")->AddComponent<Game::Scripts::DebugSystems::CheckpointsMover>();
  if (args[0] == "next") mover->Next();
  else mover->Prev();
}

bool TestHelperCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const bool list = args.size() == 2 && args[0] == "list" && (args[1] == "open" || args[1] == "shut");
  if (!list && (args.size() != 2 || args[0] != "errors")) {
    seen = ScenarioRunner::Expected("test-helper errors N | test-helper list open|shut");
    return false;
  }
  auto* helper = Engine::Runtime::Current().FindObjectOfType<ORBEX::TestHelper>();
  if (!helper) {
    seen = "no test overlay";
    return false;
  }
  if (list) {
    seen = std::string("the error list is ") + (helper->IsErrorsLogOpen() ? "open" : "shut");
    return helper->IsErrorsLogOpen() == (args[1] == "open");
  }
  seen = "the test overlay counts " + std::to_string(helper->ErrorsCount()) + " errors";
  return std::to_string(helper->ErrorsCount()) == args[1];
}

Dravik::Debuging::CustomConsole* Console(std::string& seen) {
  auto* console = Engine::Runtime::Current().FindObjectOfType<Dravik::Debuging::CustomConsole>();
  if (!console) seen = "no active log console";
  return console;
}

bool ConsoleCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = ScenarioRunner::Expected("console N");
    return false;
  }
  auto* console = Console(seen);
  if (!console) return false;
  seen = "the console holds " + std::to_string(console->Logs().size()) + " messages";
  return std::to_string(console->Logs().size()) == args[0];
}

bool ConsoleTextCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  auto* console = Console(seen);
  if (!console) return false;
  const std::string wanted = Joined(args, 0);
  seen = "the console shows \"" + console->PanelText().substr(0, 200) + "\"";
  return console->PanelText().find(wanted) != std::string::npos;
}

bool MoverCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || args[0] != "at-checkpoint") {
    seen = ScenarioRunner::Expected("mover at-checkpoint");
    return false;
  }
  const auto level = Game::Scripts::DebugSystems::CheckpointsMover::FindInLoadedScenes();
  auto* character = Engine::Runtime::Current().FindObjectOfType<Game::Scripts::Level::Character>();
  if (!level.current || !character) {
    seen = "no checkpoint or no character";
    return false;
  }
  const Engine::Vector3 at = character->GetTransform()->Position();
  const float distance = glm::length(at - level.current->position);
  seen = "the character is " + std::to_string(distance) + " m from the current checkpoint";
  return distance < 0.5f;
}

bool BotRecordingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
    seen = "expected: bot-recording on|off";
    return false;
  }
  seen = Game::Scripts::BotSystem::BotInstructionsRecorder::GlobalRecording() ? "on" : "off";
  return seen == args[0];
}

const bool registered = [] {
  ScenarioRunner::AddStep("devtools", DevToolsStep);
  ScenarioRunner::AddStep("test-helper", TestHelperStep);
  ScenarioRunner::AddStep("log", LogStep);
  ScenarioRunner::AddStep("mover", MoverStep);
  ScenarioRunner::AddCondition("test-helper", TestHelperCondition);
  ScenarioRunner::AddCondition("console", ConsoleCondition);
  ScenarioRunner::AddCondition("console-text", ConsoleTextCondition);
  ScenarioRunner::AddCondition("mover", MoverCondition);
  ScenarioRunner::AddCondition("bot-recording", BotRecordingCondition);
  return true;
}();

}  // namespace
}  // namespace DevTools
