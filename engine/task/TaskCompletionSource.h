#pragma once
// TaskCompletionSource<T>: a task finished by code rather than by a coroutine body, for
// callback-style operations (a fade that reports when it is shown, an HTTP completion
// posted to the main thread). Setting the outcome resumes the awaiting tasks inside the
// call. Main thread only; the first outcome wins and later ones return false.
#include <exception>
#include <memory>
#include <utility>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Engine {

template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _state(std::make_shared<TaskDetail::State<T>>()) {}

  Engine::Task<T> Task() const { return Engine::Task<T>(_state); }

  template <typename... V>
  bool TrySetResult(V&&... value) {
    if (_state->done) return false;
    if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<V>(value)...);
    _state->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (_state->done) return false;
    _state->Fail(std::move(error));
    _state->Finish();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  std::shared_ptr<TaskDetail::State<T>> _state;
};

}  // namespace Engine
