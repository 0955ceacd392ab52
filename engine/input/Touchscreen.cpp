/*
 * Keeps the list of fingers and mirrors it into input controls. A frame starts with Sample, which
 * drops ended touches and resets the rest; backend reports then go through Apply. Sample and the
 * changes Apply makes end in SyncControls, which rewrites the primary control and the slots from
 * _touches.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace Engine {

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "Began";
}

void TouchControl::Assign(const Touch* touch) {
  _active = touch != nullptr;
  // A copy, because SyncControls passes pointers into _touches, which go stale when that vector
  // grows or erases.
  _touch = touch ? *touch : Touch{};
  // An ended touch is still active but writes 0, so the release shows while the touch can still be
  // read.
  _press->Write(_active && _touch.IsInProgress() ? 1.0f : 0.0f);
  if (!touch) {
    _delta->Write(Vector2{0.0f, 0.0f});
    return;
  }
  _position->Write(touch->position);
  _delta->Write(touch->deltaPosition);
  _startPosition->Write(touch->startPosition);
}

TouchControl Touchscreen::MakeTouchControl(const std::string& prefix) {
  InputControl& group = AddControl(prefix, ControlKind::Button);
  InputControl& press = AddControl("press", ControlKind::Button, &group);
  InputControl& position = AddControl("position", ControlKind::Vector2, &group);
  InputControl& delta = AddControl("delta", ControlKind::Vector2, &group);
  InputControl& start = AddControl("startPosition", ControlKind::Vector2, &group);
  return TouchControl(press, position, delta, start);
}

Touchscreen::Touchscreen(std::string name)
    : InputDevice("Touchscreen", std::move(name)), _primary(MakeTouchControl("primaryTouch")) {
  AddAlias("press", _primary.Press());
  AddAlias("position", _primary.Position());
  AddAlias("delta", _primary.Delta());
  for (int i = 0; i < MaxTouches; ++i) _slots.push_back(MakeTouchControl("touch" + std::to_string(i)));
}

Touchscreen* Touchscreen::Current() { return InputSystem::Current().CurrentTouchscreen(); }

void Touchscreen::Sample() {
  InputDevice::Sample();
  // Must come before the loop below, which would turn Ended into Stationary and keep a lifted
  // finger down.
  std::erase_if(_touches, [](const Touch& t) { return !t.IsInProgress(); });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0.0f, 0.0f};
  }
  SyncControls();
}

bool Touchscreen::Apply(int fingerId, TouchAction action, Vector2 position) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (action == TouchAction::Down) {
    if (it != _touches.end()) {
      if (!it->IsInProgress()) return false;  // lifted this frame: go down again next frame
      return true;                            // already down: a repeated report changes nothing
    }
    if (static_cast<int>(_touches.size()) >= MaxTouches) return true;  // more fingers than tracked
    _touches.push_back(Touch{fingerId, position, {0.0f, 0.0f}, position, TouchPhase::Began});
  } else {
    if (it == _touches.end() || !it->IsInProgress()) return true;  // an unknown finger: nothing to move or lift
    // A report refused here passes in the next frame, once Sample has turned Began into
    // Stationary.
    if (action != TouchAction::Move && it->phase == TouchPhase::Began) return false;
    // Adds up over several reports: moves from x = 0 to 10 and then to 25 give a delta of 25.
    it->deltaPosition += position - it->position;
    it->position = position;
    if (action == TouchAction::Move) {
      // A finger that moves in its first frame stays Began, so pollers do not miss the start.
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    } else {
      it->phase = action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
  }
  SyncControls();
  return true;
}

void Touchscreen::SyncControls() {
  _primary.Assign(_touches.empty() ? nullptr : &_touches.front());
  // Slots follow list order, not fingerId: when the first finger is dropped, the second moves to
  // touch0 and becomes primary.
  for (int i = 0; i < MaxTouches; ++i) _slots[i].Assign(i < static_cast<int>(_touches.size()) ? &_touches[i] : nullptr);
}

}  // namespace Engine
