/*
 * Builds the waits that task bodies co_await and passes them to the scheduler. The functions in
 * Tasks fill in a Wait and wrap it in a FrameWait. On co_await, await_ready decides whether it can
 * end at once; if not, Suspend hands the Wait to the scheduler, and await_resume later turns the
 * recorded outcome into a plain return or an exception.
 */
#include "engine/task/Tasks.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace Engine {

namespace {

TaskScheduler::Wait MakeWait(TaskScheduler::Kind kind, CancellationToken token) {
  TaskScheduler::Wait wait;
  wait.kind = kind;
  wait.token = std::move(token);
  return wait;
}

}  // namespace

bool FrameWait::await_ready() {
  // Checked before the runtime, so a cancelled wait ends the same way even where no runtime
  // exists.
  if (_wait.token.IsCancellationRequested()) {
    _outcome.canceled = true;
    return true;
  }
  if (!Runtime::CurrentOrNull()) throw std::logic_error("a task wait needs an engine runtime");
  // A condition that already holds ends the wait without suspending.
  if (_wait.kind == TaskScheduler::Kind::Until) {
    try {
      return _wait.until();
    } catch (...) {
      // Returning true leads straight to await_resume, which rethrows this in the task body.
      _outcome.error = std::current_exception();
      return true;
    }
  }
  return false;
}

void FrameWait::Suspend(std::coroutine_handle<> h) {
  _wait.handle = h;
  // The scheduler writes through this pointer, so the FrameWait must stay in place until the task
  // resumes.
  _wait.outcome = &_outcome;
  _wait.frame = Time::FrameCount();
  // The Wait is moved away here, so a FrameWait can be suspended on only once.
  Runtime::Current().GetSystem<TaskScheduler>().Add(std::move(_wait));
}

void FrameWait::await_resume() {
  if (_outcome.error) std::rethrow_exception(_outcome.error);
  if (_outcome.canceled) throw OperationCanceledException();
}

namespace Tasks {

FrameWait Delay(int milliseconds, DelayType clock, CancellationToken token) {
  // 250 ms becomes 0.25 s.
  return DelaySeconds(static_cast<float>(milliseconds) / 1000.0f, clock, std::move(token));
}

FrameWait DelaySeconds(float seconds, DelayType clock, CancellationToken token) {
  auto wait = MakeWait(TaskScheduler::Kind::Delay, std::move(token));
  wait.clock = clock;
  // The due time is fixed now, so a delay made outside a frame counts from this moment.
  wait.due = Runtime::CurrentOrNull() ? TaskScheduler::ClockNow(clock) + seconds : 0;
  return FrameWait(std::move(wait));
}

FrameWait NextFrame(CancellationToken token) {
  return FrameWait(MakeWait(TaskScheduler::Kind::NextFrame, std::move(token)));
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  auto wait = MakeWait(TaskScheduler::Kind::Until, std::move(token));
  wait.until = std::move(condition);
  return FrameWait(std::move(wait));
}

FrameWait WaitWhile(std::function<bool()> condition, CancellationToken token) {
  // Only the answer is negated; errors and cancellation behave as in WaitUntil.
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace Tasks
}  // namespace Engine
