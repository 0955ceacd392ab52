/*
 * Turns pointer events into values for virtual device controls, for a stick and for a button. The
 * stick converts each pointer position to its rectangle's local space, lets the joystick object
 * work out value and handle offset, then publishes both. Each control is created on first use and
 * dropped when its path changes. Release and disabling end a press the same way.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void OnScreenStick::Awake() { RectTransform::Ensure(GetGameObject()); }

void OnScreenStick::SetControlPath(std::string path) {
  _controlPath = std::move(path);
  _control.reset();
}

bool OnScreenStick::LocalPoint(const PointerEventData& eventData, Vector2& out) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Ensure(GetGameObject()),
                                                                  eventData.position, eventData.pressEventCamera, out);
}

void OnScreenStick::Publish() {
  if (!_control) _control = std::make_unique<OnScreenControl>(_controlPath);
  if (_control->IsValid()) _control->SendValue(_stick.Value());
  // The handle follows the stick even when the control is not valid.
  if (RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_stick.HandleOffset());
}

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
  Vector2 local;
  if (!LocalPoint(eventData, local)) return;
  // Settings are handed over only at a press, so a range or dead zone changed during a drag waits
  // for the next press.
  _stick.SetSettings({.radius = _movementRange, .handleRange = 1.0f, .deadZone = _deadZone});
  _stick.PointerDown(local, RectTransform::Ensure(GetGameObject())->GetRect().Center());
  Publish();
}

void OnScreenStick::OnDrag(PointerEventData& eventData) {
  Vector2 local;
  if (!_stick.IsDragging() || !LocalPoint(eventData, local)) return;
  _stick.Drag(local);
  Publish();
}

void OnScreenStick::OnPointerUp(PointerEventData&) {
  if (!_stick.IsDragging()) return;
  _stick.PointerUp();
  Publish();
}

// Disabling in mid-drag has to publish the release, or the control would keep the last value sent.
void OnScreenStick::OnDisable() {
  if (_stick.IsDragging()) {
    _stick.PointerUp();
    Publish();
  }
}

void OnScreenButton::SetControlPath(std::string path) {
  _controlPath = std::move(path);
  _control.reset();
}

OnScreenControl* OnScreenButton::Control() {
  if (!_control) _control = std::make_unique<OnScreenControl>(_controlPath);
  return _control->IsValid() ? _control.get() : nullptr;
}

void OnScreenButton::OnPointerDown(PointerEventData&) {
  _pressed = true;
  if (OnScreenControl* control = Control()) control->PointerDown();
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
  // A release without a press on this button, or after disabling has already released it, sends
  // nothing.
  if (!_pressed) return;
  _pressed = false;
  if (OnScreenControl* control = Control()) control->PointerUp();
}

void OnScreenButton::OnDisable() {
  if (_pressed) {
    _pressed = false;
    if (OnScreenControl* control = Control()) control->PointerUp();
  }
}

}  // namespace Engine::UI
