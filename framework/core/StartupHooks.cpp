/*
 * Keeps a process-wide list of named hooks and runs those of one phase in the order they were
 * registered, logging each before it starts and catching what it throws so that the next one still
 * runs.
 */
#include "framework/core/StartupHooks.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX {
namespace {

struct Hook {
  StartupPhase phase;
  std::string name;
  std::function<void()> run;
};

// The list is built on first use, so hooks can be registered from other files' static initialisers
// in whatever order those run.
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}

}  // namespace

bool StartupHooks::Register(StartupPhase phase, std::string name, std::function<void()> hook) {
  Hooks().push_back({phase, std::move(name), std::move(hook)});
  return true;
}

void StartupHooks::Run(StartupPhase phase) {
  // A hook must not call Register from here: growing the vector can invalidate this loop's
  // iterator and reference.
  for (const Hook& hook : Hooks()) {
    if (hook.phase != phase) continue;
    Engine::Log::Info(
        std::string("Start-up hook ") + hook.name +
        (phase == StartupPhase::BeforeSceneLoad ? " (before the first scene)" : " (after the first scene)"));
    try {
      hook.run();
    } catch (const AwakeStatic::SkipAwakeStatic& skip) {
      Engine::Log::Write(Engine::LogType::Exception, std::string("SkipAwakeStatic: ") + skip.what(), "");
    } catch (const std::exception& e) {
      Engine::Log::Exception(e);
    } catch (...) {
      Engine::Log::UnknownException("start-up hook " + hook.name);
    }
  }
}

std::vector<std::string> StartupHooks::Names(StartupPhase phase) {
  std::vector<std::string> out;
  for (const Hook& hook : Hooks())
    if (hook.phase == phase) out.push_back(hook.name);
  return out;
}

}  // namespace ORBEX
