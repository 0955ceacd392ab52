#pragma once
// The waits an awaitable task can co_await. Each ends at the Tasks stage of a later frame
// (Runtime.h draws the frame) and takes an optional cancellation token: a cancelled wait
// throws OperationCanceledException into the task, at once when the token is already
// cancelled as the wait starts.
//
//   co_await Tasks::Delay(250);                                   // scaled milliseconds
//   co_await Tasks::DelaySeconds(1.5f, DelayType::UnscaledDeltaTime);
//   co_await Tasks::NextFrame();
//   co_await Tasks::WaitUntil([&] { return door->IsOpen(); }, token);
//   co_await Tasks::WaitUntilDone(sceneLoad);                      // anything with IsDone()
//
// Delays count from the moment they start and end the first Tasks stage at which their
// clock reached the due time, so a scaled delay never ends at time scale 0. WaitUntil and
// WaitWhile check at once, then once per frame; an exception of the condition reaches the task.
// A wait needs a runtime: awaiting one without it throws std::logic_error into the task.
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace Engine {

// The awaitable behind every wait of Tasks.
class FrameWait {
 public:
  explicit FrameWait(TaskScheduler::Wait wait) : _wait(std::move(wait)) {}
  bool await_ready();
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) {
    (void)TaskDetail::FrameFlagOf(h);  // only tasks may wait here
    Suspend(h);
  }
  void await_resume();

 private:
  void Suspend(std::coroutine_handle<> h);
  TaskScheduler::Wait _wait;
  WaitOutcome _outcome;
};

namespace Tasks {

FrameWait Delay(int milliseconds, DelayType clock = DelayType::DeltaTime, CancellationToken token = {});
FrameWait DelaySeconds(float seconds, DelayType clock = DelayType::DeltaTime, CancellationToken token = {});
FrameWait NextFrame(CancellationToken token = {});
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
FrameWait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

// Waits for an asynchronous operation (a scene or resource load) that reports IsDone().
// The wait shares ownership of the operation until it ends.
template <typename Operation>
requires requires(const Operation& op) {
  { op.IsDone() } -> std::convertible_to<bool>;
}
FrameWait WaitUntilDone(std::shared_ptr<Operation> operation, CancellationToken token = {}) {
  return WaitUntil([operation = std::move(operation)] { return !operation || operation->IsDone(); }, std::move(token));
}

}  // namespace Tasks
}  // namespace Engine
