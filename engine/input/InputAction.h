#pragma once
// InputAction: a named input ("Jump", "Move") bound to controls by path ("<Keyboard>/space",
// "<Gamepad>/buttonSouth", "<Gamepad>/leftStick") or to a 2D composite of four parts
// (WASD, the arrows). While enabled it is evaluated at every Input stage:
//
//   Button: pushed past the press point -> Started, then Performed; let go -> Canceled.
//           A button already held when the action is enabled must be let go and pushed again.
//   Value:  pushed at all -> Started, then Performed; Performed again whenever the value
//           changes; back to rest -> Canceled. A control already pushed when the action is
//           enabled starts it at the next Input stage.
//
// Of several bound controls the one pushed furthest drives the action. The action binds to
// every attached device of a layout and binds again when devices come or go. It must not be
// destroyed from inside its own callback.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

namespace Engine {

class InputAction;
class InputControl;
class InputSystem;

enum class InputActionType { Value, Button };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
const char* InputActionPhaseName(InputActionPhase phase);

// How a 2D composite combines its parts.
enum class Composite2DMode {
  DigitalNormalized,  // (right - left, up - down) scaled to length 1 when not zero
  Digital,            // (right - left, up - down) as it is
};

struct CallbackContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  InputControl* control = nullptr;  // the control that drove the change; null on a disable
  Vector2 value{0.0f, 0.0f};

  bool Started() const { return phase == InputActionPhase::Started; }
  bool Performed() const { return phase == InputActionPhase::Performed; }
  bool Canceled() const { return phase == InputActionPhase::Canceled; }
  template <typename T>
  T ReadValue() const;
};

template <>
inline float CallbackContext::ReadValue<float>() const {
  return value.x;
}
template <>
inline Vector2 CallbackContext::ReadValue<Vector2>() const {
  return value;
}

class InputAction {
 public:
  static constexpr float PressPoint = 0.5f;

  // Made in the current runtime; an empty binding path adds no binding.
  explicit InputAction(std::string name = "", InputActionType type = InputActionType::Value,
                       std::string_view binding = "");
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  class CompositeBuilder {
   public:
    // Parts of a 2D composite: "Up", "Down", "Left", "Right" (any case). An unknown part or a
    // bad path is logged and left out.
    CompositeBuilder& With(std::string_view part, std::string_view path);

   private:
    friend class InputAction;
    CompositeBuilder(InputAction& action, std::size_t index) : _action(&action), _index(index) {}
    InputAction* _action;
    std::size_t _index;
  };

  const std::string& Name() const { return _name; }
  InputActionType Type() const { return _type; }

  // False, with a logged error, for a malformed path or one naming no control of its layout.
  bool AddBinding(std::string_view path);
  // "2DVector" (alias "WASD"); anything else is logged and gives a builder that adds nothing.
  CompositeBuilder AddCompositeBinding(std::string_view composite,
                                       Composite2DMode mode = Composite2DMode::DigitalNormalized);

  void Enable();
  // Cancels a started action first.
  void Disable();
  bool Enabled() const { return _phase != InputActionPhase::Disabled; }
  InputActionPhase Phase() const { return _phase; }

  Event<const CallbackContext&> Started, Performed, Canceled;

  template <typename T>
  T ReadValue() const;
  bool IsPressed() const { return Enabled() && _pressed; }
  bool WasPressedThisFrame() const { return Enabled() && _pressed && !_pressedBefore; }
  bool WasReleasedThisFrame() const { return Enabled() && !_pressed && _pressedBefore; }
  bool WasPerformedThisFrame() const;
  InputControl* ActiveControl() const { return _activeControl; }

  // Evaluates the bindings; the input system calls it at every Input stage while enabled.
  void Update(InputSystem& input);

 private:
  struct Part {
    std::string path;
    std::vector<InputControl*> controls;
  };
  struct Binding {
    bool composite = false;
    Composite2DMode mode = Composite2DMode::DigitalNormalized;
    Part whole;
    Part up, down, left, right;
  };
  InputSystem* System() const;
  void Rebind(InputSystem& input);
  // The furthest push over all bindings, at this frame's or the previous frame's sample.
  float Evaluate(bool previous, Vector2& value, InputControl*& driver) const;
  void Raise(InputActionPhase phase, Event<const CallbackContext&>& event);

  std::string _name;
  InputActionType _type;
  std::vector<Binding> _bindings;
  InputSystem* _system;
  std::weak_ptr<int> _systemLife;
  int _boundGeneration = -1;

  InputActionPhase _phase = InputActionPhase::Disabled;
  bool _firstUpdate = false;
  bool _pressed = false, _pressedBefore = false;
  Vector2 _value{0.0f, 0.0f};
  InputControl* _activeControl = nullptr;
  std::uint64_t _performedFrame = 0;  // frame count of the last Performed; 0 = never
};

template <>
inline float InputAction::ReadValue<float>() const {
  return Enabled() ? _value.x : 0.0f;
}
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const {
  return Enabled() ? _value : Vector2{0.0f, 0.0f};
}
template <>
inline bool InputAction::ReadValue<bool>() const {
  return IsPressed();
}

}  // namespace Engine
