#pragma once
// CoroutineRunnerExtensions: stopping a routine when either the runner or the handle may be
// missing.
#include "engine/core/Routine.h"
#include "framework/game/ICoroutineRunner.h"

namespace Game::Scripts::Additional::Extensions {

class CoroutineRunnerExtensions {
 public:
  // Nothing for a null runner or a handle that never referred to a routine; otherwise the
  // runner's StopCoroutine.
  static void StopCoroutineSafely(Game::Scripts::Infrastructure::RootComposition::ICoroutineRunner* coroutineRunner,
                                  const Engine::RoutineHandle& coroutine);
};

}  // namespace Game::Scripts::Additional::Extensions
