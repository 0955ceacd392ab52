#pragma once
// StandaloneLookSource: turning the camera by dragging with the mouse (the key map's drag
// button, the left one by default) or by a gamepad's stick. A drag that starts on the UI does
// not turn it. The stick's deflection turns as fast as dragging at the key map's rate.
#include "game/gameplay/CameraLookConfig.h"
#include "game/gameplay/InputBindingSet.h"
#include "game/gameplay/InputKeyMap.h"
#include "game/gameplay/LookSourceBase.h"

namespace Game::Scripts::Infrastructure {

class StandaloneLookSource final : public LookSourceBase {
 public:
  StandaloneLookSource(const StandaloneCamera& settings, const InputKeyMap& keyMap);
  void Update() override;
  // A deflected stick counts as a drag: the orbit camera turns only while one is reported.
  bool IsDragging() override { return _drag || _stickTurning; }

 private:
  void UpdateMouse();
  void AddStick();

  InputBindingSet _dragButtons, _sticks;
  float _stickDeadZone, _stickPixelsPerSecond;
  bool _stickTurning = false;
};

}  // namespace Game::Scripts::Infrastructure
