#pragma once
// AsyncOperation: a scene load or unload that finishes over several frames. Progress runs
// 0 to 0.9 while loading, stays at 0.9 while AllowSceneActivation is false, then 1 when
// done; Completed is raised once, on the frame the operation finishes.
#include <memory>

#include "engine/core/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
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

 private:
  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
  int _priority = 0;
  Event<AsyncOperation*> _completed;
};

}  // namespace Engine
