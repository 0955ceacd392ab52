#pragma once
// ICoroutineRunner: something that runs routines on its own scene object for others (the
// game shell's installer implements it). Implementations need not check their arguments;
// callers that may hold no handle stop through CoroutineRunnerExtensions::StopCoroutineSafely.
#include "engine/core/Routine.h"

namespace Game::Scripts::Infrastructure::RootComposition {

class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  virtual Engine::RoutineHandle StartCoroutine(Engine::Routine routine) = 0;
  virtual void StopCoroutine(const Engine::RoutineHandle& handle) = 0;
};

}  // namespace Game::Scripts::Infrastructure::RootComposition
