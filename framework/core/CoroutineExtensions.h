#pragma once
// Small conveniences over the framework's routine host.
#include <functional>

#include "engine/core/Routine.h"
#include "framework/core/CoroutineHandler.h"

namespace ORBEX {

class CoroutineExtensions {
 public:
  static void Kill(const Engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
  // Runs `complete` once the routine has ended.
  static Engine::RoutineHandle OnComplete(const Engine::RoutineHandle& handle, std::function<void()> complete,
                                          bool bindOnScene = true) {
    return CoroutineHandler::Start(Instructions::RoutineDone(handle), std::move(complete), bindOnScene, false);
  }
};

}  // namespace ORBEX
