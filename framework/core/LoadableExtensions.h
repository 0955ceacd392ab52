#pragma once
// LoadableExtensions: an engine operation wrapped as a loadable with a completion callback,
// in one call: LoadableExtensions::OnComplete(SceneManager::LoadSceneAsync("X"), done).
#include <memory>

#include "framework/core/LoadableAsyncOperation.h"

namespace ORBEX {

class LoadableExtensions {
 public:
  // The callback runs when the operation completes, or at once (with no operation) when none
  // was given. Throws std::invalid_argument naming "onComplete" for no callback.
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<Engine::AsyncOperation> operation,
                                                            LoadableAsyncOperation::CompleteHandler callback) {
    return std::make_shared<LoadableAsyncOperation>(std::move(operation))->OnComplete(std::move(callback));
  }
};

}  // namespace ORBEX
