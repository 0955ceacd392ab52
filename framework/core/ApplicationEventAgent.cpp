/*
 * Keeps one shared set of pause, focus and quit events behind static functions. Each Add function
 * first makes sure the forwarding agent exists, then subscribes; the agent's callbacks invoke the
 * matching event.
 */
#include "framework/core/ApplicationEventAgent.h"

#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"

namespace ORBEX {
namespace {

struct Events {
  SafeEvent<void(bool)> pause;
  SafeEvent<void(bool)> focus;
  SafeEvent<void()> quit;
};

Events& E() {
  static Events events;
  return events;
}

// Swaps in fresh events when the runtime resets, so handlers of one run are not called in the
// next.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { E() = Events{}; });
  return true;
}();

}  // namespace

void ApplicationEventAgent::AddPauseHandler(SafeEvent<void(bool)>::Handler handler) {
  CheckAgent();
  E().pause += std::move(handler);
}
void ApplicationEventAgent::RemovePauseHandler(const SafeEvent<void(bool)>::Handler& handler) { E().pause -= handler; }
void ApplicationEventAgent::AddFocusHandler(SafeEvent<void(bool)>::Handler handler) {
  CheckAgent();
  E().focus += std::move(handler);
}
void ApplicationEventAgent::RemoveFocusHandler(const SafeEvent<void(bool)>::Handler& handler) { E().focus -= handler; }
void ApplicationEventAgent::AddQuitHandler(SafeEvent<void()>::Handler handler) {
  CheckAgent();
  E().quit += std::move(handler);
}
void ApplicationEventAgent::RemoveQuitHandler(const SafeEvent<void()>::Handler& handler) { E().quit -= handler; }

void ApplicationEventAgent::OnApplicationPause(bool paused) { E().pause.Invoke(paused); }
void ApplicationEventAgent::OnApplicationFocus(bool focused) { E().focus.Invoke(focused); }
// The handlers run before the save, so preferences they write on quitting still reach the store.
void ApplicationEventAgent::OnApplicationQuit() {
  E().quit.Invoke();
  Engine::PlayerPrefs::Save();
}

}  // namespace ORBEX
