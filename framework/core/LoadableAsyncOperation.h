#pragma once
// LoadableAsyncOperation: an engine operation (a scene or asset load) as a loadable, so a
// transition can wait for it behind the curtain, and as a way to be called back when it
// completes. Made from no operation it is done at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/ILoadable.h"
#include "framework/core/LoadEnumerator.h"

namespace ORBEX {

class LoadableAsyncOperation : public ILoadable,
                               public IEnumerator,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using CompleteHandler = std::function<void(Engine::AsyncOperation* operation)>;

  // Always made by std::make_shared: queueing shares ownership.
  explicit LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation);

  // Calls the handler when the operation completes; at once when this is done already (the
  // engine raises completion only once, so a late subscriber would never hear it). Throws
  // std::invalid_argument naming "onComplete" for no handler.
  std::shared_ptr<LoadableAsyncOperation> OnComplete(CompleteHandler onComplete);
  // Queued for the next transition unless already done.
  std::shared_ptr<LoadableAsyncOperation> LoadForNextScene();
  const std::shared_ptr<Engine::AsyncOperation>& operation() const { return _operation; }

  // --- ILoadable ---
  std::string identifier() const override { return _hashCode; }
  bool isDone() const override { return _disposed || !_operation || _operation->IsDone(); }
  float progress() const override { return _operation ? _operation->Progress() : 1.0f; }
  std::string GetProgressBytesString() const override { return {}; }
  EnumeratorPtr GetEnumerator() override { return shared_from_this(); }
  void Dispose() override { _disposed = true; }

  // --- its own enumerator: goes on until done, yielding nothing ---
  bool MoveNext() override { return !isDone(); }
  YieldValue Current() const override { return {}; }
  void Reset() { _disposed = false; }

 private:
  std::shared_ptr<Engine::AsyncOperation> _operation;
  bool _disposed = false;
  std::string _hashCode;  // the identifier: the operation's identity as decimal text
};

}  // namespace ORBEX
