#pragma once
// ApplicationEventAgent: the application's pause, focus and quit signals as events. The
// agent that forwards them is made by the first subscription; quitting also saves the
// preference store at once.
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static void AddPauseHandler(SafeEvent<void(bool)>::Handler handler);
  static void RemovePauseHandler(const SafeEvent<void(bool)>::Handler& handler);
  static void AddFocusHandler(SafeEvent<void(bool)>::Handler handler);
  static void RemoveFocusHandler(const SafeEvent<void(bool)>::Handler& handler);
  static void AddQuitHandler(SafeEvent<void()>::Handler handler);
  static void RemoveQuitHandler(const SafeEvent<void()>::Handler& handler);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace ORBEX
