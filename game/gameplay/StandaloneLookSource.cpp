/*
 * Gathers each frame's look movement in _rawDelta from a mouse drag and a gamepad stick. The mouse
 * goes first because it assigns the delta, which would wipe out what the stick adds.
 */
#include "game/gameplay/StandaloneLookSource.h"

#include "engine/core/Time.h"
#include "engine/input/Mouse.h"

namespace Game::Scripts::Infrastructure {

StandaloneLookSource::StandaloneLookSource(const StandaloneCamera& settings, const InputKeyMap& keyMap)
    : LookSourceBase(settings.Speed, settings.InvertX, settings.InvertY), _dragButtons(keyMap.lookDrag),
      _sticks(keyMap.lookSticks), _stickDeadZone(keyMap.stickDeadZone),
      _stickPixelsPerSecond(keyMap.lookStickPixelsPerSecond) {}

void StandaloneLookSource::Update() {
  UpdateMouse();
  AddStick();
}

void StandaloneLookSource::UpdateMouse() {
  Engine::Mouse* mouse = Engine::Mouse::Current();
  // With no mouse a drag could never see its release, so it ends here; the stick still works.
  if (!mouse) {
    _drag = false;
    _rawDelta = {0.0f, 0.0f};
    return;
  }
  if (_dragButtons.AnyPressedThisFrame()) {
    // A press on blocking UI starts no drag; the delta stays as it was for this frame.
    if (BlockedByUi(mouse->Position().ReadVector2())) return;
    _drag = true;
  }
  if (_dragButtons.AnyReleasedThisFrame()) {
    _drag = false;
    _rawDelta = {0.0f, 0.0f};
  } else {
    _rawDelta = _drag ? mouse->Delta().ReadVector2() : Engine::Vector2{0.0f, 0.0f};
  }
}

void StandaloneLookSource::AddStick() {
  const Engine::Vector2 stick = _sticks.Strongest();
  _stickTurning = glm::length(stick) >= _stickDeadZone;
  if (!_stickTurning) return;
  // A mouse delta is already an amount per frame, while the stick gives a rate, hence the frame
  // time: a deflection of 0.5 at 400 pixels per second over 0.02 s adds 4 pixels. Unscaled time
  // keeps the rate independent of the time scale.
  _rawDelta += stick * _stickPixelsPerSecond * Engine::Time::UnscaledDeltaTime();
}

}  // namespace Game::Scripts::Infrastructure
