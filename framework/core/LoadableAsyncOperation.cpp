/*
 * Wraps an engine operation so that its completion can be heard at any time and a transition can
 * wait for it. OnComplete subscribes while the operation is running and otherwise calls the
 * handler itself. Both public methods return this object, so calls can be chained.
 */
#include "framework/core/LoadableAsyncOperation.h"

#include <cstdint>
#include <stdexcept>

#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<Engine::AsyncOperation> operation)
    : _operation(std::move(operation)) {
  // Two wrappers of one operation get the same identifier; without an operation it stays empty.
  if (_operation) _hashCode = std::to_string(reinterpret_cast<std::uintptr_t>(_operation.get()));
  else _disposed = true;
}

std::shared_ptr<LoadableAsyncOperation> LoadableAsyncOperation::OnComplete(CompleteHandler onComplete) {
  if (!onComplete) throw std::invalid_argument("Value cannot be null. (Parameter 'onComplete')");
  // Not being done implies that there is an operation, so the dereference below needs no check of
  // its own.
  if (!isDone()) {
    _operation->Completed().Add(Engine::Delegate<void(Engine::AsyncOperation*)>(std::move(onComplete)));
    return shared_from_this();
  }
  // An exception from a handler called here is logged and does not reach the caller.
  try {
    onComplete(_operation.get());
  } catch (const std::exception& e) {
    Utility::ORBEXDebugExtensions::Exception(Utility::ORBEXDebug::SceneLoader, "onComplete", e);
  } catch (...) {
    Utility::ORBEXDebugExtensions::UnknownException(Utility::ORBEXDebug::SceneLoader, "onComplete");
  }
  return shared_from_this();
}

std::shared_ptr<LoadableAsyncOperation> LoadableAsyncOperation::LoadForNextScene() {
  SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
  return shared_from_this();
}

}  // namespace ORBEX
