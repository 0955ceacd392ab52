/*
 * Turns a requested cancellation into an exception that unwinds the task body.
 */
#include "engine/task/CancellationToken.h"

namespace Engine {

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

}  // namespace Engine
