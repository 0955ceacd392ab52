#pragma once
// OnScreenStick: an on-screen joystick. A press in its rectangle starts a drag; the drag's
// offset from the rectangle's centre, over movementRange (canvas units), is the stick value
// (-1..1 per axis, zero inside the dead zone), sent to the virtual device control at
// controlPath ("<Gamepad>/leftStick") so actions bound to it read it. The handle follows the
// pointer within the range; releasing returns both to the centre.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class OnScreenStick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  float MovementRange() const { return _movementRange; }
  void SetMovementRange(float range) { _movementRange = range; }
  float DeadZone() const { return _deadZone; }
  void SetDeadZone(float deadZone) { _deadZone = deadZone; }
  const std::string& ControlPath() const { return _controlPath; }
  void SetControlPath(std::string path);
  RectTransform* Handle() const { return _handle.Get(); }
  void SetHandle(RectTransform* handle) { _handle = handle; }
  Vector2 Value() const { return _stick.Value(); }
  bool IsDragging() const { return _stick.IsDragging(); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;
  void OnDisable() override;

 private:
  bool LocalPoint(const PointerEventData& eventData, Vector2& out) const;
  void Publish();

  float _movementRange = 50.0f;  // canvas units
  float _deadZone = 0.0f;
  std::string _controlPath = "<Gamepad>/leftStick";
  Ref<RectTransform> _handle;
  OnScreenJoystick _stick;
  std::unique_ptr<OnScreenControl> _control;

  static const bool registered;
};

// OnScreenButton: presses the virtual device control at controlPath ("<Gamepad>/buttonSouth")
// while a pointer is down on it.
class OnScreenButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  const std::string& ControlPath() const { return _controlPath; }
  void SetControlPath(std::string path);
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnDisable() override;

 private:
  OnScreenControl* Control();

  std::string _controlPath = "<Gamepad>/buttonSouth";
  std::unique_ptr<OnScreenControl> _control;
  bool _pressed = false;

  static const bool registered;
};

}  // namespace Engine::UI
