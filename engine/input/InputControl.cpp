/*
 * Reads and writes control values so that a stick or d-pad and its children share one state. A
 * plain control stores its own value, a stick's child goes through its parent, and a composed
 * control is worked out from its four buttons. `Read` passes the `previous` flag down these links,
 * so both sides of a press comparison are derived the same way.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>

namespace Engine {

InputControl::InputControl(std::string name, std::string path, ControlKind kind, InputControl* parent, ControlPart part)
    : _name(std::move(name)), _path(std::move(path)), _kind(kind), _parent(parent), _part(part) {}

// Setting `_composed` also stops the four buttons from deriving from this control. Without that,
// reading the d-pad would read a button, which would read the d-pad again without end.
void InputControl::AttachComposedParts(InputControl* up, InputControl* down, InputControl* left, InputControl* right) {
  _composed = true;
  _up = up;
  _down = down;
  _left = left;
  _right = right;
}

Vector2 InputControl::Read(bool previous) const {
  if (_composed)
    return {_right->Read(previous).x - _left->Read(previous).x, _up->Read(previous).x - _down->Read(previous).x};
  if (!DerivesFromParent()) return previous ? _previous : _value;
  const Vector2 v = _parent->Read(previous);
  switch (_part) {
    case ControlPart::X: return {v.x, 0.0f};
    case ControlPart::Y: return {v.y, 0.0f};
    case ControlPart::Up: return {std::max(v.y, 0.0f), 0.0f};
    case ControlPart::Down: return {std::max(-v.y, 0.0f), 0.0f};
    case ControlPart::Left: return {std::max(-v.x, 0.0f), 0.0f};
    case ControlPart::Right: return {std::max(v.x, 0.0f), 0.0f};
    case ControlPart::Whole: break;
  }
  return v;
}

float InputControl::Actuation(bool previous) const {
  const Vector2 v = Read(previous);
  // A stick at (0.3, 0.4) has length 0.5, although neither axis alone gets that far.
  return _kind == ControlKind::Vector2 ? std::sqrt(v.x * v.x + v.y * v.y) : std::fabs(v.x);
}

void InputControl::Write(Vector2 value) {
  if (!DerivesFromParent()) {
    _value = _kind == ControlKind::Vector2 ? value : Vector2{value.x, 0.0f};
    return;
  }
  // Opposite directions share one component, so the last write wins: Left 0.7 stores x = -0.7, and
  // a following Right 0 sets x back to 0. The other component is left alone.
  Vector2& target = _parent->_value;
  const float x = value.x;
  switch (_part) {
    case ControlPart::X: target.x = x; break;
    case ControlPart::Y: target.y = x; break;
    case ControlPart::Up: target.y = std::max(x, 0.0f); break;
    case ControlPart::Down: target.y = -std::max(x, 0.0f); break;
    case ControlPart::Left: target.x = -std::max(x, 0.0f); break;
    case ControlPart::Right: target.x = std::max(x, 0.0f); break;
    case ControlPart::Whole: break;
  }
}

}  // namespace Engine
