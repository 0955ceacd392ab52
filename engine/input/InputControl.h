#pragma once
// InputControl: one control of a device (a key, a button, a trigger, a stick, a pointer
// position). Every control holds a 2D value; buttons and axes use x only. The value of the
// previous frame's sample is kept beside it, so "pressed this frame" is a comparison of the
// two and lasts exactly one frame.
//
// Sticks have derived children ("x", "y", "up", "down", "left", "right") that read and write
// the parent's value; a d-pad is the reverse: its four buttons hold the state and the d-pad
// reads as (right - left, up - down). Controls belong to their device and live as long as it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

enum class ControlKind { Button, Axis, Vector2 };

// Which part of its parent a child control reads.
enum class ControlPart { Whole, X, Y, Up, Down, Left, Right };

class InputControl {
 public:
  static constexpr float DefaultPressPoint = 0.5f;  // actuation at which a button counts as pressed

  InputControl(std::string name, std::string path, ControlKind kind, InputControl* parent, ControlPart part);
  InputControl(const InputControl&) = delete;
  InputControl& operator=(const InputControl&) = delete;

  const std::string& Name() const { return _name; }  // "space", "x"
  const std::string& Path() const { return _path; }  // relative to the device: "leftStick/x"
  ControlKind Kind() const { return _kind; }
  InputControl* Parent() const { return _parent; }

  [[nodiscard]] float ReadValue() const { return Read(false).x; }
  [[nodiscard]] Vector2 ReadVector2() const { return Read(false); }
  [[nodiscard]] Vector2 ReadPreviousVector2() const { return Read(true); }
  // How far the control is pushed: |x| for buttons and axes, the length for 2D controls.
  [[nodiscard]] float Magnitude() const { return Actuation(false); }

  [[nodiscard]] bool IsPressed() const { return Actuation(false) >= DefaultPressPoint; }
  [[nodiscard]] bool WasPressedThisFrame() const { return IsPressed() && !WasPressedBefore(); }
  [[nodiscard]] bool WasReleasedThisFrame() const { return !IsPressed() && WasPressedBefore(); }
  [[nodiscard]] bool WasPressedBefore() const { return Actuation(true) >= DefaultPressPoint; }

  // --- written by the input system while it applies device events ---
  void Write(Vector2 value);
  void Write(float value) { Write(Vector2{value, 0.0f}); }
  // The current value becomes the previous frame's value.
  void Sample() { _previous = _value; }
  void AttachComposedParts(InputControl* up, InputControl* down, InputControl* left, InputControl* right);

 private:
  Vector2 Read(bool previous) const;
  float Actuation(bool previous) const;
  bool DerivesFromParent() const { return _parent && _part != ControlPart::Whole && !_parent->_composed; }

  std::string _name, _path;
  ControlKind _kind;
  InputControl* _parent;
  ControlPart _part;
  bool _composed = false;
  InputControl* _up = nullptr;
  InputControl* _down = nullptr;
  InputControl* _left = nullptr;
  InputControl* _right = nullptr;
  Vector2 _value{0.0f, 0.0f};
  Vector2 _previous{0.0f, 0.0f};
};

}  // namespace Engine
