/*
 * Plays a scenario step by step: Play looks up a step's first word in a table of handlers, awaits
 * the routine it gets back, then checks whether a failure was recorded. Conditions have a table of
 * their own, reached through Evaluate, which the expect and until steps share. Fail merely records
 * a failure for Play to report once the step returns, while FailNow ends the run at once when a
 * scene load fails. Either way the run finishes in End, which sets the exit code, writes the
 * result line and may quit the application.
 */
#include "engine/automation/ScenarioRunner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/automation/ScenarioNumber.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/AtomicFile.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Automation {
namespace {

std::map<std::string, StepHandler>& Steps() {
  // A local static is built on first use, so a module that registers a step during static
  // initialisation finds the table ready whatever order the modules start in. Conditions does the
  // same.
  static std::map<std::string, StepHandler> steps;
  return steps;
}

std::map<std::string, ConditionHandler>& Conditions() {
  static std::map<std::string, ConditionHandler> conditions;
  return conditions;
}

std::string Join(const Words& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

Routine WaitStep(ScenarioRunner& runner, Words args) {
  double seconds = 0;
  std::string problem;
  // With a wrong count of words Read is not called and problem stays empty, so the message gives
  // the usage alone.
  if (args.size() != 1 ||
      !ScenarioNumber::Read(args[0], "a number of seconds", 0, ScenarioNumber::kMaxSeconds, seconds, problem)) {
    runner.Fail(ScenarioRunner::Expected("wait SECONDS", problem));
    co_return;
  }
  // The tiny slack keeps a clock that rounding left a hair short of the target from costing one
  // more frame.
  double end = Time::UnscaledTime() + seconds - 1e-9;
  co_await Wait::Until([end] { return Time::UnscaledTime() >= end; });
}

Routine FramesStep(ScenarioRunner& runner, Words args) {
  std::int64_t frames = 0;
  std::string problem;
  if (args.size() != 1 ||
      !ScenarioNumber::ReadWhole(args[0], "a whole number of frames", 0, ScenarioNumber::kMaxFrames, frames, problem)) {
    runner.Fail(ScenarioRunner::Expected("frames N", problem));
    co_return;
  }
  // With "frames 0" the loop body never runs and the step ends within the current frame.
  for (std::int64_t i = 0; i < frames; ++i) co_await Wait::NextFrame();
}

Routine ExpectStep(ScenarioRunner& runner, Words args) {
  std::string seen;
  if (!runner.Evaluate(args, seen)) runner.Fail(seen);
  co_return;
}

Routine UntilStep(ScenarioRunner& runner, Words args) {
  double timeout = 10;
  // The timeout is taken from the last two words only: "until log ready timeout 5" checks "log
  // ready" for up to 5 seconds, and without the pair the limit is 10.
  if (args.size() >= 2 && args[args.size() - 2] == "timeout") {
    std::string problem;
    if (!ScenarioNumber::Read(args.back(), "a number of seconds", 0, ScenarioNumber::kMaxSeconds, timeout, problem)) {
      runner.Fail("timeout needs a number of seconds: " + problem);
      co_return;
    }
    args.resize(args.size() - 2);
  }
  double end = Time::UnscaledTime() + timeout;
  std::string seen;
  // The condition is tested before the clock, so even "timeout 0" gets one check, and a condition
  // that comes true on the last frame still passes.
  while (!runner.Evaluate(args, seen)) {
    // Evaluate itself records a failure for a missing or unknown condition; waiting longer could
    // not mend that, and its message must not be replaced by the timeout's.
    if (runner.Failed()) co_return;
    if (Time::UnscaledTime() >= end) {
      // Cuts the six decimals of to_string down to one: 10 becomes "10.000000", the point is at
      // index 2, and the first 4 characters give "10.0".
      runner.Fail("not true within " + std::to_string(timeout).substr(0, std::to_string(timeout).find('.') + 2) +
                  " s: " + seen);
      co_return;
    }
    co_await Wait::NextFrame();
  }
}

// Does nothing itself: Play recognises the word "quit" after the step has run and leaves its loop.
Routine QuitStep(ScenarioRunner&, Words) { co_return; }

// `save`: the preferences are saved now, as the game does after a change of settings.
Routine SaveStep(ScenarioRunner& runner, Words args) {
  if (!args.empty()) runner.Fail("expected: save");
  else PlayerPrefs::Save();
  co_return;
}

// `fault disk-full`: from now on every save of the preferences finds the disk full, as a test
// of what the player is told when saves fail; `fault none` frees the disk again. Other files
// (written on worker threads too) are spared.
Routine FaultStep(ScenarioRunner& runner, Words args) {
  if (args.size() == 1 && args[0] == "disk-full") {
    AtomicFile::InjectFault(AtomicFile::Fault::WriteFails, PlayerPrefs::FilePath(), AtomicFile::Lasting::UntilCleared);
  } else if (args.size() == 1 && args[0] == "none") {
    AtomicFile::ClearFaults();
  } else {
    runner.Fail("expected: fault disk-full|none");
  }
  co_return;
}

// `load SCENE`: a single load of the scene, as the game's own switches do; it is built at
// the next frame's start.
Routine LoadStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1) {
    runner.Fail("expected: load SCENE");
    co_return;
  }
  if (!SceneManager::LoadScene(args[0])) {
    runner.Fail("scene '" + args[0] + "' cannot be loaded (see the log)");
    co_return;
  }
  // Without this wait the next step would run before the scene is built.
  co_await Wait::NextFrame();
}

bool SceneCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  Scene* active = SceneManager::GetActiveScene();
  std::string name = active ? active->Name() : "";
  seen = "the active scene is '" + name + "'";
  return args.size() == 1 && name == args[0];
}

bool LoadedCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::string names;
  for (Scene* s : Runtime::Current().LoadedScenes()) names += (names.empty() ? "" : ", ") + s->Name();
  seen = "loaded scenes: " + (names.empty() ? std::string("none") : names);
  return args.size() == 1 && SceneManager::GetSceneByName(args[0]) != nullptr;
}

bool ObjectCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: object PATH";
    return false;
  }
  GameObject* go = GameObject::Find(args[0]);
  seen = go ? "found" : "no active object at '" + args[0] + "'";
  return go != nullptr;
}

bool LogCondition(ScenarioRunner& runner, const Words& args, std::string& seen) {
  std::string text = Join(args, 0);
  for (const auto& line : runner.LogLines())
    if (line.find(text) != std::string::npos) return true;
  seen = "no log line contains '" + text + "'";
  return false;
}

bool PrefCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() < 2) {
    seen = "expected: pref KEY VALUE";
    return false;
  }
  // The value is all the words after the key, joined by single spaces, so "pref name two words"
  // compares with "two words".
  std::string value = Join(args, 1);
  if (!PlayerPrefs::HasKey(args[0])) {
    seen = "no preference '" + args[0] + "'";
    return false;
  }
  std::string stored = PlayerPrefs::ValueText(args[0]);
  seen = "'" + args[0] + "' is '" + stored + "'";
  return stored == value;
}

// The variable exists so that its initialiser runs at static initialisation and fills both tables
// before a runner plays.
const bool builtins = [] {
  ScenarioRunner::AddStep("wait", WaitStep);
  ScenarioRunner::AddStep("frames", FramesStep);
  ScenarioRunner::AddStep("expect", ExpectStep);
  ScenarioRunner::AddStep("until", UntilStep);
  ScenarioRunner::AddStep("quit", QuitStep);
  ScenarioRunner::AddStep("load", LoadStep);
  ScenarioRunner::AddStep("fault", FaultStep);
  ScenarioRunner::AddStep("save", SaveStep);
  ScenarioRunner::AddCondition("scene", SceneCondition);
  ScenarioRunner::AddCondition("loaded", LoadedCondition);
  ScenarioRunner::AddCondition("object", ObjectCondition);
  ScenarioRunner::AddCondition("log", LogCondition);
  ScenarioRunner::AddCondition("pref", PrefCondition);
  return true;
}();

}  // namespace

ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps) : _steps(std::move(steps)) {
  _output = [](const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  };
  _logHandler = Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType) {
    // Shares its mutex with LogLines, so a message cannot be appended while the lines are being
    // copied.
    std::lock_guard lock(_logMutex);
    _logLines.push_back(text);
  });
  // LoadStep sees only whether a load was accepted; a failure while the scene is being built
  // arrives here, perhaps during a later step.
  _sceneFailureHandler = SceneManager::SceneLoadFailed().Add([this](const std::string& name, const std::string& why) {
    FailNow("scene '" + name + "' could not be loaded: " + why);
  });
}

// The handlers and the routine refer to this object, so they must be gone before it is. The
// runtime may already have ended, hence the checks before reaching for its scenes and routines.
ScenarioRunner::~ScenarioRunner() {
  Log::MessageReceived().Remove(_logHandler);
  if (Runtime::CurrentOrNull()) SceneManager::SceneLoadFailed().Remove(_sceneFailureHandler);
  if (auto* rt = Runtime::CurrentOrNull()) rt->Routines().Stop(_routine);
}

namespace {
// Steps register at static initialisation, from many modules: a second registration of a name
// would silently replace the first, so scripts written for it would fail in puzzling ways.
template <typename Table, typename Handler>
void RegisterOnce(Table& table, const char* kind, const std::string& name, Handler handler) {
  // emplace leaves an existing entry alone and returns false in second, which is how a duplicate
  // is noticed.
  if (!table.emplace(name, std::move(handler)).second) {
    std::fprintf(stderr, "scenario %s '%s' is registered twice\n", kind, name.c_str());
    std::abort();
  }
}
}  // namespace

void ScenarioRunner::AddStep(const std::string& name, StepHandler handler) {
  RegisterOnce(Steps(), "step", name, std::move(handler));
}

void ScenarioRunner::AddCondition(const std::string& name, ConditionHandler handler) {
  RegisterOnce(Conditions(), "condition", name, std::move(handler));
}

// Returns a copy, so the caller can walk the lines without holding the lock while new messages
// arrive.
std::vector<std::string> ScenarioRunner::LogLines() const {
  std::lock_guard lock(_logMutex);
  return _logLines;
}

void ScenarioRunner::Start() { _routine = StartPersistentRoutine(Play()); }

std::string ScenarioRunner::Expected(const std::string& usage, const std::string& problem) {
  return "expected: " + usage + (problem.empty() ? "" : ": " + problem);
}

// Does not stop the step that calls it: the step has to return by itself, and Play then ends the
// run. A second call replaces the message of the first.
void ScenarioRunner::Fail(std::string seen) {
  _failed = true;
  _seen = std::move(seen);
}

bool ScenarioRunner::Evaluate(const Words& condition, std::string& seen) {
  if (condition.empty()) {
    seen = "missing condition";
    Fail(seen);
    return false;
  }
  // Evaluates the remaining words by calling itself, so "not not scene Menu" works too.
  if (condition[0] == "not") {
    Words rest(condition.begin() + 1, condition.end());
    bool holds = Evaluate(rest, seen);
    if (holds) seen = "it holds: " + seen;
    // A recorded failure must not be turned into success: for "not bogus" the inner call returns
    // false because the condition is unknown, and without the second test the step would pass.
    return !holds && !_failed;
  }
  auto it = Conditions().find(condition[0]);
  if (it == Conditions().end()) {
    seen = "unknown condition '" + condition[0] + "'";
    Fail(seen);
    return false;
  }
  return it->second(*this, Words(condition.begin() + 1, condition.end()), seen);
}

Routine ScenarioRunner::Play() {
  for (const ScenarioStep& step : _steps) {
    // Kept so that FailNow can name the step being played; the pointer stays valid as long as
    // _steps is not changed during the run.
    _current = &step;
    // Relies on a step having at least one word.
    auto it = Steps().find(step.words[0]);
    if (it == Steps().end()) {
      Fail("unknown step '" + step.words[0] + "'");
    } else {
      // Named first: g++ 12 can destroy temporaries of a co_await expression twice.
      Routine run = it->second(*this, Words(step.words.begin() + 1, step.words.end()));
      co_await std::move(run);
    }
    if (_failed) {
      End(1, "script failed at line " + std::to_string(step.line) + ": " + step.text + ": " + _seen);
      co_return;
    }
    // Steps after "quit" are skipped and the script still counts as passed.
    if (step.words[0] == "quit") break;
  }
  End(0, "script passed");
}

// A failure from outside the steps (a scene load): the step being played ends here.
void ScenarioRunner::FailNow(std::string seen) {
  // A load failure that arrives after the result was given must not report a second one.
  if (_finished) return;
  Fail(std::move(seen));
  // Stops Play before ending the run, so that it cannot resume and call End again. Before the
  // first step there is no current one, and the line is given as 0.
  if (auto* rt = Runtime::CurrentOrNull()) rt->Routines().Stop(_routine);
  const std::string where = _current ? std::to_string(_current->line) + ": " + _current->text : "0";
  End(1, "script failed at line " + where + ": " + _seen);
}

// The exit code is stored before the line is written and the application is asked to quit, so
// whatever reacts to either finds the result in place.
void ScenarioRunner::End(int code, const std::string& line) {
  _finished = true;
  _exitCode = code;
  _output(line);
  if (_quitAtEnd) Application::Quit();
}

}  // namespace Engine::Automation
