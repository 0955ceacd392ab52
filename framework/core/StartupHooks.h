#pragma once
// StartupHooks: operations that run once per process, either before the first scene is
// loaded or right after it. Modules register them at static initialisation; within a phase
// no hook may rely on another having run. A gated hook that meets the closed start-up gate
// (AwakeStatic::Done) ends there; any failure ends only its own hook and is logged.
#include <functional>
#include <string>
#include <vector>

namespace ORBEX {

enum class StartupPhase { BeforeSceneLoad, AfterSceneLoad };

class StartupHooks {
 public:
  static bool Register(StartupPhase phase, std::string name, std::function<void()> hook);
  static void Run(StartupPhase phase);
  static std::vector<std::string> Names(StartupPhase phase);
};

}  // namespace ORBEX
