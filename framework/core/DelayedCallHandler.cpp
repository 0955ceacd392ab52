/*
 * Turns delays and periods into wait instructions and hands them with the callback to
 * CoroutineHandler, which runs the wait and then the call. The returned handle is what
 * StopDelayedCall needs to cancel.
 */
#include "framework/core/DelayedCallHandler.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {
Instruction Delay(float seconds, bool realtime) {
  return realtime ? Instructions::RealSeconds(seconds) : Instructions::Seconds(seconds);
}
}  // namespace

Engine::RoutineHandle DelayedCallHandler::Invoke(const void*, std::function<void()> callback, float time, bool realtime,
                                                 bool undestroyable) {
  if (!callback) throw std::invalid_argument("callback");
  // With frames of 0.1 s, a delay of 0.01 is queued for the next frame, while 0.3 becomes a real
  // wait. The queued call has no routine behind it, so the empty handle can't cancel it.
  if (time < Engine::Time::DeltaTime()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable, false);
}

Engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const void*, std::function<void()> callback,
                                                          float repeat_rate, bool realtime, bool undestroyable) {
  if (!callback) throw std::invalid_argument("callback");
  // Written as a negated comparison so that NaN is refused along with zero and negative periods.
  if (!(repeat_rate > 0)) throw std::invalid_argument("cannot be zero (repeat_rate)");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCall(std::function<void()> callback, float t, bool undestroyable) {
  // The callback isn't checked here: with an empty one the wait still runs, and
  // InstructionCallback then skips the call.
  return CoroutineHandler::Start(Instructions::RealSeconds(t), std::move(callback), !undestroyable, false);
}

Engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(std::function<void()> callback, float t,
                                                            bool undestroyable) {
  return CoroutineHandler::Start(Instructions::Seconds(t), std::move(callback), !undestroyable, false);
}

void DelayedCallHandler::StopDelayedCall(const Engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

}  // namespace ORBEX
