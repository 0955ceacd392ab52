#pragma once
// ScenarioRunner: plays a scenario script against the running game, one step after another,
// on the frame loop. Steps and conditions are tables that other modules extend (input steps,
// UI conditions) with AddStep / AddCondition.
//
// Steps:       wait SECONDS (unscaled) | frames N | until CONDITION [timeout SECONDS]
//              expect CONDITION | load SCENE | quit
//              save (the preferences, now) | fault disk-full (the next save of the
//              preferences fails as on a full disk)
// Conditions:  scene NAME (active) | loaded NAME | object PATH (exists, active in hierarchy)
//              log TEXT (a line so far contains TEXT) | pref KEY VALUE (stored value as text)
//              not CONDITION
// A failing step prints "script failed at line N: <step>: <what was seen>" and quits with
// exit code 1; the end of the script prints "script passed" and quits with 0. A scene that
// fails to load while the script plays (by a step or by the game) fails the step being played
// at once. Numbers are read strictly, within each step's range (ScenarioNumber).
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/automation/ScenarioScript.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace Engine::Automation {

class ScenarioRunner;
using Words = std::vector<std::string>;  // the arguments after the command word

// A step runs as a routine; it reports failure through runner.Fail(what was seen).
using StepHandler = std::function<Routine(ScenarioRunner& runner, Words args)>;
// A condition is true or false now; `seen` says what was found, for failure messages.
using ConditionHandler = std::function<bool(ScenarioRunner& runner, const Words& args, std::string& seen)>;

class ScenarioRunner {
 public:
  explicit ScenarioRunner(std::vector<ScenarioStep> steps);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  static void AddStep(const std::string& name, StepHandler handler);
  static void AddCondition(const std::string& name, ConditionHandler handler);

  // Starts playing on the frame loop (a persistent routine).
  void Start();
  bool Finished() const { return _finished; }
  int ExitCode() const { return _exitCode; }
  // Set by a step that fails; the runner stops after the step returns.
  void Fail(std::string seen);
  bool Failed() const { return _failed; }
  bool Evaluate(const Words& condition, std::string& seen);
  // A step's failure text for bad arguments: "expected: USAGE", then why a value was refused.
  static std::string Expected(const std::string& usage, const std::string& problem = "");
  // A copy: an embedded server logs from its own thread while a script runs.
  std::vector<std::string> LogLines() const;
  // Where the runner's verdict lines go (stdout by default).
  void SetOutput(std::function<void(const std::string&)> output) { _output = std::move(output); }
  // When false, the runner does not quit the application at the end (tests).
  void SetQuitAtEnd(bool quit) { _quitAtEnd = quit; }

 private:
  Routine Play();
  void End(int code, const std::string& line);
  void FailNow(std::string seen);

  std::vector<ScenarioStep> _steps;
  mutable std::mutex _logMutex;
  std::vector<std::string> _logLines;
  Delegate<void(const std::string&, const std::string&, LogType)> _logHandler;
  Delegate<void(const std::string&, const std::string&)> _sceneFailureHandler;
  const ScenarioStep* _current = nullptr;  // the step being played
  std::function<void(const std::string&)> _output;
  RoutineHandle _routine;
  bool _finished = false;
  bool _failed = false;
  bool _quitAtEnd = true;
  int _exitCode = 0;
  std::string _seen;
};

}  // namespace Engine::Automation
