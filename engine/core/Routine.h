#pragma once
// Routines: functions that run across frames, written as C++20 coroutines.
//
//   Routine Blink(Light* light) {
//     while (true) {
//       light->Toggle();
//       co_await Wait::Seconds(0.5f);
//     }
//   }
//   handle = StartRoutine(Blink(light));   // from a Behaviour
//
// A routine runs at once up to its first wait. Waits and when they resume:
//   Wait::NextFrame()         after Update of the next frame
//   Wait::Seconds(s)          after Update, once s scaled seconds passed (never at time scale 0)
//   Wait::RealSeconds(s)      after Update, once s real seconds passed
//   Wait::Until(f) / While(f) after Update, the first frame the condition holds / fails
//   Wait::FixedStep()         after the next fixed step's physics
//   Wait::EndOfFrame()        after rendering of this frame
//   co_await OtherRoutine()   starts it on the same host; resumes when it finishes (stopping
//                             the awaiting routine stops it too)
//   co_await handle           resumes when that running routine finishes (at once if it did)
//   co_await customWait       a CustomWait subclass: resumes after Update once KeepWaiting() is false
// An exception that escapes a routine is logged and ends that routine only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;
class Component;
struct RoutineState;

class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, FixedStep, EndOfFrame, Routine, Custom };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> condition{};
  CustomWait* custom = nullptr;
  std::shared_ptr<CustomWait> ownedCustom{};
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    WaitRequest wait;
    std::exception_ptr error;
    RoutineState* state = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    Handle h = _handle;
    _handle = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& other) const { return _state.lock() == other._state.lock(); }
  const std::weak_ptr<RoutineState>& State() const { return _state; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  std::weak_ptr<RoutineState> _state;
};

// The awaiter every wait uses: it records the request in the routine's promise.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter NextFrame();
WaitAwaiter Seconds(float seconds);
WaitAwaiter RealSeconds(float seconds);
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);
WaitAwaiter FixedStep();
WaitAwaiter EndOfFrame();
WaitAwaiter Custom(std::shared_ptr<CustomWait> wait);
}  // namespace Wait

inline WaitAwaiter operator co_await(CustomWait& wait) {
  WaitRequest r;
  r.kind = WaitKind::Custom;
  r.custom = &wait;
  return {std::move(r)};
}

struct NestedRoutineAwaiter {
  Routine routine;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent);  // false: the child already finished
  void await_resume() const noexcept {}
};
inline NestedRoutineAwaiter operator co_await(Routine&& routine) { return {std::move(routine)}; }

struct HandleAwaiter {
  RoutineHandle handle;
  bool await_ready() const noexcept { return !handle.IsRunning(); }
  void await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(RoutineHandle handle) { return {std::move(handle)}; }

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

// Owned by the runtime; runs every routine of the process.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  // owner may be null: the routine then runs on the persistent host until it ends.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component* owner);
  void Resume(RoutinePhase phase);
  void StopAll();
  std::size_t RunningCount() const;

  // internal, for the awaiters
  RoutineHandle StartChild(Routine routine, RoutineState* parent);
  void WaitFor(RoutineState* waiter, const std::shared_ptr<RoutineState>& target);

 private:
  void Run(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void Release(const std::shared_ptr<RoutineState>& state);
  bool Ready(const RoutineState& state, RoutinePhase phase) const;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  std::uint64_t _phaseSerial[3] = {1, 1, 1};
};

// Starts a routine that belongs to no component (runs until it ends or is stopped).
RoutineHandle StartPersistentRoutine(Routine routine);
void StopPersistentRoutine(const RoutineHandle& handle);

}  // namespace Engine
