#pragma once
// Cancellation of awaitable tasks. A CancellationTokenSource owns the switch; tokens are
// cheap copies that waits and task bodies read. A default token can never be cancelled.
// Waits that see a cancelled token end with OperationCanceledException at the next Tasks
// stage (at once when the token is already cancelled as the wait starts).
#include <memory>
#include <source_location>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

class OperationCanceledException : public Exception {
 public:
  explicit OperationCanceledException(const std::string& message = "the operation was canceled",
                                      std::source_location where = std::source_location::current())
      : Exception(message, where) {}
};

class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }
  bool CanBeCanceled() const { return static_cast<bool>(_cancelled); }
  bool IsCancellationRequested() const { return _cancelled && *_cancelled; }
  void ThrowIfCancellationRequested() const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}
  std::shared_ptr<const bool> _cancelled;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : _cancelled(std::make_shared<bool>(false)) {}
  CancellationToken Token() const { return CancellationToken(_cancelled); }
  void Cancel() { *_cancelled = true; }
  bool IsCancellationRequested() const { return *_cancelled; }

 private:
  std::shared_ptr<bool> _cancelled;
};

}  // namespace Engine
