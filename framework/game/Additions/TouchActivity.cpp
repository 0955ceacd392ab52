/*
 * Update, RegisterActivity and Reset share one timer and one counting flag. Update restarts both
 * on pointer activity, adds the frame's time while the flag is up, and lowers the flag once the
 * limit is reached. Reset restarts the pair silently, while RegisterActivity also tells the
 * activity listeners.
 */
#include "framework/game/Additions/TouchActivity.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/PointerActivity.h"

namespace Game::Scripts::Additions {

const bool TouchActivity::registered = Engine::TypeBuilder<TouchActivity>("TouchActivity")
                                           .Base<Engine::Behaviour>()
                                           .Field("timeForNonActivity", &TouchActivity::timeForNonActivity)
                                           .Field("disableRegistryOnNonActivity",
                                                  &TouchActivity::disableRegistryOnNonActivity)
                                           .Done();

void TouchActivity::RegisterActivity() {
  _time = 0;
  _isRegisterActive = true;
  _onActivityRegistered.Invoke();
}

void TouchActivity::Reset() {
  _time = 0;
  _isRegisterActive = true;
}

void TouchActivity::Update() {
  if (HasPointerActivity()) {
    _time = 0;
    _isRegisterActive = true;
    _onActivityRegistered.Invoke();
  }
  if (!_isRegisterActive) return;
  // The frame of a press adds its own time too: with a limit of 5 and frames of 0.5 s, the idle
  // event comes on the tenth frame, counting that one.
  _time += Engine::Time::DeltaTime();
  if (_time >= timeForNonActivity) {
    _time = 0;
    _onNonActivity.Invoke();
    // After the handlers: one of them calling Reset does not keep the count going.
    _isRegisterActive = false;
  }
}

}  // namespace Game::Scripts::Additions
