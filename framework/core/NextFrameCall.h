#pragma once
// NextFrameCall: runs actions on the main thread at the next frame, in the order they were
// added. Add, AddOneTimeCall and SavePrefs may be called from any thread; the queue's lock
// is held only while actions are appended or taken over, never while they run, so an action
// may add further actions (they run in the following frame). SavePrefs asks for one save of
// the preference store at the next frame, however often it is called in a frame.
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/AgentObject.h"

namespace ORBEX {

class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  using Action = Engine::Delegate<void()>;

  static void Add(Action action);
  // As Add, unless an equal action is already waiting.
  static void AddOneTimeCall(Action action);
  static void SavePrefs();
  static bool Contains(const Action& action);
  // True when the action is refused (an empty one).
  static bool ValidateCall(const Action& action);

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  static void EnsureAgent();
};

// The same queue under the name other code dispatches to the main thread with.
class MainThreadDispatcher {
 public:
  static void Enqueue(NextFrameCall::Action action) { NextFrameCall::Add(std::move(action)); }
};

}  // namespace ORBEX
