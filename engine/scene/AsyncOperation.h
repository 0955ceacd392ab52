#pragma once
// AsyncOperation: a scene load or unload that finishes over several frames. Progress runs
// 0 to 0.9 while loading, stays at 0.9 while AllowSceneActivation is false, then 1 when
// done; Completed is raised once, on the frame the operation finishes. A load that fails
// (its file cannot be read or is not a scene) finishes too, Failed and with its Error, so
// that nothing waits for it for ever.
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool Failed() const { return _failed; }
  const std::string& Error() const { return _error; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  Event<AsyncOperation*>& Completed() { return _completed; }

  // For the operation's owner.
  void SetProgress(float progress) { _progress = progress; }
  void Finish() {
    if (_done) return;
    _done = true;
    _progress = 1.0f;
    _completed.Invoke(this);
  }
  void Fail(std::string error) {
    if (_done) return;
    _failed = true;
    _error = std::move(error);
    Finish();
  }

 private:
  float _progress = 0.0f;
  bool _done = false;
  bool _failed = false;
  std::string _error;
  bool _allowActivation = true;
  int _priority = 0;
  Event<AsyncOperation*> _completed;
};

}  // namespace Engine
