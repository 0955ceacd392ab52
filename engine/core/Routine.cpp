/*
 * Runs coroutines step by step for the current runtime. Start takes the frame out of a Routine and
 * resumes it at once; an awaiter then leaves a WaitRequest in the promise, and Resume runs the
 * routines whose wait is over in the given phase. A routine that awaits another is not polled:
 * Finish of the awaited one wakes it through the waiters list. The state keeps the frame until
 * Release destroys it, while handles and links between routines are weak.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

// s: frame deltas are single precision, so five 0.02 s frames sum to a hair under 0.1 s; a
// wait counts as over within this much of its end.
constexpr double kTimeSlack = 1e-6;

struct RoutineState {
  Routine::Handle handle;
  const Component* owner = nullptr;
  // Set when the routine ends or is stopped. It can turn true while running is still set, when a
  // step stops its own routine.
  bool done = false;
  bool running = false;
  std::uint64_t suspendFrame = 0;
  std::uint64_t suspendFixedStep = 0;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  // The nested routine this one awaits (co_await OtherRoutine()), and for a nested routine the
  // one that awaits it: stopping a routine stops the nested ones it awaits with it.
  std::weak_ptr<RoutineState> nested;
  std::weak_ptr<RoutineState> parent;
  WaitRequest& Wait() { return handle.promise().wait; }
};

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this check a self-move would destroy the frame and keep a handle to it.
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();  // never started
}

bool RoutineHandle::IsRunning() const {
  auto state = _state.lock();
  return state && !state->done;
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
  auto& promise = handle.promise();
  promise.wait = std::move(request);
  if (promise.state) {
    auto& clock = Runtime::Current().GetClock();
    // The counts at suspension let Ready demand a later frame or fixed step: a wait begun in frame
    // 7 is not over before frame 8.
    promise.state->suspendFrame = clock.frameCount;
    promise.state->suspendFixedStep = clock.fixedStepCount;
  }
}

namespace Wait {
namespace {
WaitAwaiter Make(WaitKind kind, double until = 0, std::function<bool()> condition = {}) {
  WaitRequest r;
  r.kind = kind;
  r.until = until;
  r.condition = std::move(condition);
  return {std::move(r)};
}
}  // namespace
WaitAwaiter NextFrame() { return Make(WaitKind::NextFrame); }
// The end time is fixed when the wait is made, not when it is awaited: 0.5 s made at time 2 ends
// at 2.5.
WaitAwaiter Seconds(float seconds) { return Make(WaitKind::Seconds, Time::GameTime() + seconds); }
WaitAwaiter RealSeconds(float seconds) { return Make(WaitKind::RealSeconds, Time::RealtimeSinceStartup() + seconds); }
WaitAwaiter Until(std::function<bool()> condition) { return Make(WaitKind::Until, 0, std::move(condition)); }
WaitAwaiter While(std::function<bool()> condition) { return Make(WaitKind::While, 0, std::move(condition)); }
WaitAwaiter FixedStep() { return Make(WaitKind::FixedStep); }
WaitAwaiter EndOfFrame() { return Make(WaitKind::EndOfFrame); }
WaitAwaiter Custom(std::shared_ptr<CustomWait> wait) {
  WaitRequest r;
  r.kind = WaitKind::Custom;
  // The raw pointer is taken before the move empties wait; ownedCustom then keeps the object alive
  // while Ready polls it.
  r.custom = wait.get();
  r.ownedCustom = std::move(wait);
  return {std::move(r)};
}
}  // namespace Wait

// Starts the child inside the parent's own step. Returning true leaves the parent suspended; false
// lets it go on at once, as when the child has already finished.
bool NestedRoutineAwaiter::await_suspend(Routine::Handle parent) {
  RoutineState* parentState = parent.promise().state;
  // Finish wakes only waiters whose wait has this kind.
  parent.promise().wait = WaitRequest{WaitKind::Routine};
  RoutineHandle child = Runtime::Current().Routines().StartChild(std::move(routine), parentState);
  // A parent stopped while its child ran its first steps must not go on either.
  return child.IsRunning() || (parentState && parentState->done);
}

void HandleAwaiter::await_suspend(Routine::Handle parent) {
  parent.promise().wait = WaitRequest{WaitKind::Routine};
  Runtime::Current().Routines().WaitFor(parent.promise().state, handle.State().lock());
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  auto state = std::make_shared<RoutineState>();
  // The state takes over the frame here, so the Routine's destructor no longer destroys it.
  state->handle = routine.Release();
  if (!state->handle) return {};
  state->owner = owner;
  state->handle.promise().state = state.get();
  // Listed before the first step, because a step that awaits another routine is looked up in this
  // list.
  _routines.push_back(state);
  Run(state);
  return RoutineHandle(state);
}

RoutineHandle RoutineScheduler::StartChild(Routine routine, RoutineState* parent) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  if (!state->handle) return {};
  // The child takes its parent's owner, so StopAllOf reaches it too.
  state->owner = parent ? parent->owner : nullptr;
  state->handle.promise().state = state.get();
  _routines.push_back(state);
  if (parent) {
    // The parent comes as a raw pointer, so the list is searched for the shared pointer that the
    // weak links need.
    for (auto& s : _routines)
      if (s.get() == parent) {
        state->waiters.push_back(s);
        state->parent = s;
        parent->nested = state;
      }
  }
  Run(state);
  if (state->done && parent) {
    // Finished synchronously: the parent goes on without suspending; drop the waiter link.
    state->waiters.clear();
  }
  return RoutineHandle(state);
}

void RoutineScheduler::WaitFor(RoutineState* waiter, const std::shared_ptr<RoutineState>& target) {
  if (!target || target->done) return;
  for (auto& s : _routines)
    if (s.get() == waiter) target->waiters.push_back(s);
}

// Takes a routine through one step, up to its next wait or its end. A routine that is finished or
// already in a step is left alone, so a child that ends within its parent's step cannot resume the
// parent a second time.
void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running || !state->handle || state->handle.done()) return;
  state->running = true;
  state->nested.reset();
  // The old request is cleared, so a step that sets no new one is treated like a wait for the next
  // frame.
  state->handle.promise().wait = {};
  state->handle.resume();
  state->running = false;
  // The frame still exists even if the step stopped its own routine, because Release refuses while
  // running is set.
  auto& promise = state->handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a routine");
    }
    promise.error = nullptr;
    // The error goes no further than the log: routines waiting for this one go on as after a
    // normal end.
    Finish(state);
  } else if (state->done || state->handle.done()) {
    // For a routine stopped during its step this is the second Finish, which can now free the
    // frame.
    Finish(state);
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  // Set before the nested routine is finished, which would otherwise wake this one as its waiter.
  state->done = true;
  if (auto nested = state->nested.lock(); nested && !nested->done) Finish(nested);
  Release(state);
  // Moved out first, since a resumed waiter may run code that changes the routine's state.
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  for (auto& weak : waiters)
    if (auto waiter = weak.lock();
        waiter && !waiter->done && waiter->handle && waiter->handle.promise().wait.kind == WaitKind::Routine)
      Run(waiter);
}

// Frees a finished routine's frame, once neither it nor the nested routine it awaited still
// runs: a nested routine can stop its own parents, and their frames must outlive its step.
void RoutineScheduler::Release(const std::shared_ptr<RoutineState>& state) {
  if (!state->handle || state->running) return;
  if (auto nested = state->nested.lock(); nested && nested->handle) return;
  state->handle.destroy();
  state->handle = {};
  // Frees a stopped parent that had to wait for this frame. If a child stops its parent, the
  // parent's frame stays until the child's step returns; then the child's is destroyed, and the
  // parent's after it.
  if (auto parent = state->parent.lock(); parent && parent->done) Release(parent);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.State().lock();
  if (!state || state->done) return;  // a none or finished handle: nothing to do
  // Stopping counts as finishing, so routines that wait for this one go on.
  Finish(state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  if (!owner) return;
  // Finish can resume waiters that start new routines and so grow the list; the copy keeps the
  // walk valid.
  auto snapshot = _routines;
  for (auto& state : snapshot)
    if (state->owner == owner && !state->done) Finish(state);
}

void RoutineScheduler::StopAll() {
  auto snapshot = _routines;
  for (auto& state : snapshot) {
    // Cleared so that ending this routine does not resume those waiting for it.
    state->waiters.clear();
    if (!state->done) Finish(state);
  }
  _routines.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->done; }));
}

bool RoutineScheduler::Ready(const RoutineState& state, RoutinePhase phase) const {
  const WaitRequest& w = const_cast<RoutineState&>(state).Wait();
  const auto& clock = Runtime::Current().GetClock();
  switch (phase) {
    case RoutinePhase::FixedStep: return w.kind == WaitKind::FixedStep && clock.fixedStepCount > state.suspendFixedStep;
    // No count is compared here, so a wait begun earlier in the frame ends in the same frame.
    case RoutinePhase::EndOfFrame: return w.kind == WaitKind::EndOfFrame;
    case RoutinePhase::Update:
      switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return clock.frameCount > state.suspendFrame;
        // A wait until 0.1 s is over at 0.0999995 s, as the slack lifts that to 0.1000005.
        case WaitKind::Seconds: return clock.time + kTimeSlack >= w.until;
        case WaitKind::RealSeconds: return clock.realtime + kTimeSlack >= w.until;
        // A missing condition counts as met, so the routine is not left waiting forever.
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::While: return !w.condition || !w.condition();
        case WaitKind::Custom: return !w.custom || !w.custom->KeepWaiting();
        default: return false;
      }
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  // Routines started during this pass are not in the copy, so this loop does not visit them until
  // the next call.
  auto snapshot = _routines;
  for (auto& state : snapshot) {
    // Checked at each turn, since a routine run earlier in the pass may have stopped this one.
    if (state->done || state->running || !state->handle) continue;
    bool ready = false;
    try {
      ready = Ready(*state, phase);
    } catch (const std::exception& e) {
      Log::Exception(e);  // a throwing condition ends its routine
      Finish(state);
      continue;
    } catch (...) {
      Log::UnknownException("a routine's wait condition");
      Finish(state);
      continue;
    }
    if (ready) Run(state);
  }
  // Finished routines stay listed until here, which is why RunningCount tests done instead of
  // taking the list's size.
  std::erase_if(_routines, [](const auto& s) { return s->done; });
}

RoutineHandle StartPersistentRoutine(Routine routine) {
  // With no owner, StopAllOf never matches it; it runs until it ends, is stopped by handle or
  // StopAll is called.
  return Runtime::Current().Routines().Start(std::move(routine), nullptr);
}

void StopPersistentRoutine(const RoutineHandle& handle) { Runtime::Current().Routines().Stop(handle); }

}  // namespace Engine
