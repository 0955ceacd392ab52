#pragma once
// Delayed and repeating calls in scaled or real time, on the framework's routine host.
// Invoke and InvokeRepeating are bound to the scene unless undestroyable; DelayedCall and
// DelayedCallScaled are persistent unless told otherwise.
#include <functional>

#include "engine/core/Routine.h"

namespace ORBEX {

class DelayedCallHandler {
 public:
  // A time below this frame's scaled frame time runs the callback at the next frame and
  // gives no handle. Throws std::invalid_argument ("callback") without a callback.
  static Engine::RoutineHandle Invoke(const void* any, std::function<void()> callback, float time,
                                      bool realtime = false, bool undestroyable = false);
  // Throws std::invalid_argument without a callback or with a period not above 0.
  static Engine::RoutineHandle InvokeRepeating(const void* any, std::function<void()> callback, float repeat_rate,
                                               bool realtime = false, bool undestroyable = false);
  static Engine::RoutineHandle DelayedCall(std::function<void()> callback, float t, bool undestroyable = true);
  static Engine::RoutineHandle DelayedCallScaled(std::function<void()> callback, float t, bool undestroyable = true);
  static void StopDelayedCall(const Engine::RoutineHandle& handle);
};

}  // namespace ORBEX
