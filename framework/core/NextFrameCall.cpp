#include "framework/core/NextFrameCall.h"

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

struct Queue {
  std::recursive_mutex lock;  // AddOneTimeCall holds it while it asks Contains
  std::vector<NextFrameCall::Action> queue;
  std::vector<NextFrameCall::Action> buffer;
  std::atomic<bool> pending{false};
};

Queue& Q() {
  static Queue q;
  return q;
}

void SavePreferenceStore() { Engine::PlayerPrefs::Save(); }

// Actions of one runtime never run in the next one.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] {
    std::lock_guard guard(Q().lock);
    Q().queue.clear();
    Q().buffer.clear();
    Q().pending = false;
  });
  return true;
}();

}  // namespace

bool NextFrameCall::ValidateCall(const Action& action) {
  if (!action) {
    Engine::Log::Error("NextFrameCall Please remove call to empty Action");
    return true;
  }
  return false;
}

void NextFrameCall::EnsureAgent() {
  Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  if (!runtime->IsMainThread()) {
    // Scene objects are the main thread's: ask it to make the agent at its next frame. The
    // action stays queued and runs once the agent exists.
    runtime->PostToMainThread([] { EnsureAgent(); });
    return;
  }
  try {
    CheckAgent();
  } catch (const std::exception& e) {
    Utils::LogException(e, "NextFrameCall");
  } catch (...) {
    Utils::LogUnknownException("NextFrameCall");
  }
}

void NextFrameCall::Add(Action action) {
  if (ValidateCall(action)) return;
  {
    std::lock_guard guard(Q().lock);
    Q().queue.push_back(std::move(action));
    Q().pending = true;
  }
  EnsureAgent();
}

void NextFrameCall::AddOneTimeCall(Action action) {
  if (ValidateCall(action)) return;
  std::lock_guard guard(Q().lock);
  if (Contains(action)) return;
  Q().queue.push_back(std::move(action));
  Q().pending = true;
  EnsureAgent();
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(Action(&SavePreferenceStore)); }

bool NextFrameCall::Contains(const Action& action) {
  std::lock_guard guard(Q().lock);
  for (const auto& queued : Q().queue)
    if (queued == action) return true;
  return false;
}

void NextFrameCall::Update() {
  Queue& q = Q();
  if (!q.pending) return;
  {
    std::lock_guard guard(q.lock);
    if (q.queue.empty()) return;
    q.buffer.insert(q.buffer.end(), q.queue.begin(), q.queue.end());
    q.queue.clear();
    q.pending = false;
  }
  // Every throw is caught: one that escaped would leave the buffer to run again next frame.
  for (std::size_t i = 0; i < q.buffer.size(); ++i) {
    try {
      q.buffer[i]();
    } catch (const std::exception& e) {
      Utils::LogException(e, "NextFrameCall");
    } catch (...) {
      Utils::LogUnknownException("NextFrameCall");
    }
  }
  q.buffer.clear();
}

}  // namespace ORBEX
