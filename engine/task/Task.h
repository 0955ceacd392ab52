#pragma once
// Task<T>: an awaitable main-thread task written as a C++20 coroutine.
//
//   Task<int> CountCoins() { co_await Tasks::Delay(500); co_return 3; }
//   Task<> ShowReward() { int coins = co_await CountCoins(); ... }
//   ShowReward().Forget();
//
// A task starts at once and runs up to its first wait; the frame loop resumes it at the
// Tasks stage when the wait is over (see Tasks.h for the waits). Awaiting a task resumes
// the awaiting task inside the call that finishes it, so a chain of tasks finishes in one
// frame. The result or the exception of a task reaches every task that awaits it.
//
// Errors nobody observes: a task that ends with an exception that no one awaits or reads
// through Result() is logged as "Unobserved task exception" when it is forgotten (at once
// for Forget(), else when the last handle and the task body are gone). A cancelled task
// (OperationCanceledException) is not an error and is never logged.
//
// Lifetime: the body's frame frees itself when it ends; a body still waiting when the
// runtime is torn down is destroyed with the runtime's task scheduler without resuming.
// Task handles are shared: copies refer to the same task. Main thread only.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class TaskScheduler;

namespace TaskDetail {

// One coroutine waiting on a task, with the flag its frame clears when destroyed.
struct Continuation {
  std::coroutine_handle<> handle;
  std::shared_ptr<bool> frameAlive;
};

class StateBase {
 public:
  StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  ~StateBase();

  bool done = false;
  bool canceled = false;
  bool observed = false;
  bool forgotten = false;
  std::exception_ptr error;
  std::vector<Continuation> continuations;

  void Fail(std::exception_ptr e);
  // Marks the task done and resumes its awaiting tasks, in the order they started waiting.
  void Finish();
  void Forget();
  void RethrowIfFailed();
};

template <typename T>
class State : public StateBase {
 public:
  std::optional<T> value;
};
template <>
class State<void> : public StateBase {};

// Tracks frames with the scheduler of the current runtime so they can be destroyed at teardown.
TaskScheduler* TrackFrame(std::coroutine_handle<> frame);
void UntrackFrame(TaskScheduler* scheduler, std::coroutine_handle<> frame);

class PromiseBase {
 public:
  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  ~PromiseBase() {
    *frameAlive = false;
    UntrackFrame(scheduler, frame);
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::shared_ptr<bool> frameAlive = std::make_shared<bool>(true);
  TaskScheduler* scheduler = nullptr;
  std::coroutine_handle<> frame;
};

template <typename T>
class ValuePromise : public PromiseBase {
 public:
  template <typename U>
  void return_value(U&& v) {
    state->value.emplace(std::forward<U>(v));
  }
  std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
};
template <>
class ValuePromise<void> : public PromiseBase {
 public:
  void return_void() {}
  std::shared_ptr<State<void>> state = std::make_shared<State<void>>();
};

// A coroutine that awaits something of this module must be a Task: its frame flag keeps a
// finished task from resuming a frame destroyed at teardown.
template <typename Promise>
std::shared_ptr<bool> FrameFlagOf(std::coroutine_handle<Promise> h) {
  static_assert(std::is_base_of_v<PromiseBase, Promise>, "only a Task can await a Task");
  return h.promise().frameAlive;
}

}  // namespace TaskDetail

template <typename T = void>
class [[nodiscard]] Task {
 public:
  class promise_type : public TaskDetail::ValuePromise<T> {
   public:
    promise_type() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      this->frame = h;
      this->scheduler = TaskDetail::TrackFrame(h);
    }
    Task get_return_object() { return Task(this->state); }
    auto final_suspend() noexcept {
      struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto state = h.promise().state;  // outlives the frame
          h.destroy();
          state->Finish();
        }
        void await_resume() noexcept {}
      };
      return FinalAwaiter{};
    }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }
  };

  Task() = default;  // an empty handle: awaiting it is an error

  bool IsValid() const { return static_cast<bool>(_state); }
  bool IsCompleted() const { return _state && _state->done; }
  bool IsFaulted() const { return IsCompleted() && _state->error && !_state->canceled; }
  bool IsCanceled() const { return IsCompleted() && _state->canceled; }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->error; }

  // The result of a finished task; rethrows its exception. Throws std::logic_error while it runs.
  decltype(auto) Result() const {
    RequireDone();
    _state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->value);
  }

  // Nobody will await this task: its exception, if any, is logged as unobserved.
  void Forget() const {
    if (_state) _state->Forget();
  }

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<TaskDetail::State<T>> state) : _state(std::move(state)) {}
    bool await_ready() const {
      if (!_state) throw std::logic_error("awaiting an empty task");
      return _state->done;
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
      _state->continuations.push_back({h, TaskDetail::FrameFlagOf(h)});
    }
    T await_resume() {
      _state->RethrowIfFailed();
      if constexpr (!std::is_void_v<T>) return *_state->value;
    }

   private:
    std::shared_ptr<TaskDetail::State<T>> _state;
  };
  Awaiter operator co_await() const { return Awaiter(_state); }

 private:
  template <typename U>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : _state(std::move(state)) {}
  void RequireDone() const {
    if (!IsCompleted()) throw std::logic_error("the task has not finished");
  }
  std::shared_ptr<TaskDetail::State<T>> _state;
};

}  // namespace Engine
