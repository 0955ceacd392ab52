/*
 * Turns bound control values into an action's phases and events. Bindings are stored as paths and
 * resolved to controls by Rebind when Update sees a new device generation. Update then lets
 * Evaluate pick the strongest binding, and moves the phase through Waiting, Started, Performed and
 * Canceled, raising an event at each change but the return to Waiting. An action receives updates
 * only between Enable, which registers it with the InputSystem, and Disable. Callbacks may change
 * the action, so the phase is checked again after each event.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

const char* InputActionPhaseName(InputActionPhase phase) {
  switch (phase) {
    case InputActionPhase::Disabled: return "Disabled";
    case InputActionPhase::Waiting: return "Waiting";
    case InputActionPhase::Started: return "Started";
    case InputActionPhase::Performed: return "Performed";
    case InputActionPhase::Canceled: return "Canceled";
  }
  return "Disabled";
}

InputAction::InputAction(std::string name, InputActionType type, std::string_view binding)
    : _name(std::move(name)), _type(type), _system(&InputSystem::Current()), _systemLife(_system->LifeToken()) {
  if (!binding.empty()) AddBinding(binding);
}

InputAction::~InputAction() {
  if (InputSystem* system = System()) system->UnregisterAction(this);
}

// An action can outlive its InputSystem, leaving _system dangling; the expired life token reveals
// that. After construction, reach the system through this method and handle null.
InputSystem* InputAction::System() const { return _systemLife.expired() ? nullptr : _system; }

bool InputAction::AddBinding(std::string_view path) {
  InputSystem* system = System();
  std::vector<InputControl*> controls;
  // Resolving here only checks the path; the controls found are dropped and Rebind looks them up
  // again.
  if (!system || !system->ResolveBinding(path, controls)) {
    Log::Error("Input: action '" + _name + "' left out binding '" + std::string(path) + "'");
    return false;
  }
  Binding binding;
  binding.whole.path = std::string(path);
  _bindings.push_back(std::move(binding));
  // Forces the next Update to rebind, so a binding added while enabled takes effect.
  _boundGeneration = -1;
  return true;
}

InputAction::CompositeBuilder InputAction::AddCompositeBinding(std::string_view composite, Composite2DMode mode) {
  if (!EqualsIgnoreCase(composite, "2DVector") && !EqualsIgnoreCase(composite, "WASD")) {
    Log::Error("Input: action '" + _name + "' has no composite kind '" + std::string(composite) + "'");
    // This index is beyond any binding, so chained With() calls on the builder do nothing.
    return CompositeBuilder(*this, static_cast<std::size_t>(-1));
  }
  Binding binding;
  binding.composite = true;
  binding.mode = mode;
  _bindings.push_back(std::move(binding));
  // Holds an index, not a pointer, because adding more bindings can move the vector's elements.
  return CompositeBuilder(*this, _bindings.size() - 1);
}

InputAction::CompositeBuilder& InputAction::CompositeBuilder::With(std::string_view part, std::string_view path) {
  if (_index >= _action->_bindings.size()) return *this;
  Binding& binding = _action->_bindings[_index];
  Part* target = EqualsIgnoreCase(part, "up")      ? &binding.up
                 : EqualsIgnoreCase(part, "down")  ? &binding.down
                 : EqualsIgnoreCase(part, "left")  ? &binding.left
                 : EqualsIgnoreCase(part, "right") ? &binding.right
                                                   : nullptr;
  if (!target) {
    Log::Error("Input: action '" + _action->_name + "': a 2D composite has no part '" + std::string(part) + "'");
    return *this;
  }
  InputSystem* system = _action->System();
  std::vector<InputControl*> probe;
  if (!system || !system->ResolveBinding(path, probe)) return *this;
  // A part may take several paths ("<Keyboard>/w" and "<Keyboard>/upArrow"), kept as a list.
  target->path += (target->path.empty() ? "" : ";") + std::string(path);
  _action->_boundGeneration = -1;
  return *this;
}

// Splits each part's path at ';' and gathers the controls of all its pieces into one list. A part
// with an empty path ends up with no controls. Old pointers are cleared first, as a device change
// may have made them stale.
void InputAction::Rebind(InputSystem& input) {
  auto resolve = [&](Part& part) {
    part.controls.clear();
    std::string_view rest = part.path;
    while (!rest.empty()) {
      const std::size_t split = rest.find(';');
      input.ResolveBinding(rest.substr(0, split), part.controls);
      rest = split == std::string_view::npos ? std::string_view{} : rest.substr(split + 1);
    }
  };
  for (Binding& binding : _bindings) {
    resolve(binding.whole);
    resolve(binding.up);
    resolve(binding.down);
    resolve(binding.left);
    resolve(binding.right);
  }
  _boundGeneration = input.DeviceGeneration();
}

void InputAction::Enable() {
  if (Enabled()) return;
  InputSystem* system = System();
  if (!system) {
    Log::Error("Input: action '" + _name + "' outlived its runtime and cannot be enabled");
    return;
  }
  _phase = InputActionPhase::Waiting;
  // Makes the first Update compare against the controls' previous values instead of the _pressed
  // state reset here.
  _firstUpdate = true;
  _pressed = _pressedBefore = false;
  _value = {0.0f, 0.0f};
  _activeControl = nullptr;
  system->RegisterAction(this);
}

void InputAction::Disable() {
  if (!Enabled()) return;
  if (InputSystem* system = System()) system->UnregisterAction(this);
  const bool running = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
  // Cleared before the event, so Canceled callbacks receive a zero value and no control.
  _value = {0.0f, 0.0f};
  _activeControl = nullptr;
  if (running) Raise(InputActionPhase::Canceled, Canceled);
  // Set after the event, because Raise leaves the phase at Canceled.
  _phase = InputActionPhase::Disabled;
  _pressed = _pressedBefore = false;
}

bool InputAction::WasPerformedThisFrame() const {
  // A stored frame of 0 counts as never performed.
  return Enabled() && _performedFrame != 0 && _performedFrame == Time::FrameCount();
}

void InputAction::Raise(InputActionPhase phase, Event<const CallbackContext&>& event) {
  // The phase and frame are updated before the callbacks run, so a callback that queries the
  // action sees the new state.
  _phase = phase;
  if (phase == InputActionPhase::Performed) _performedFrame = Time::FrameCount();
  event.Invoke(CallbackContext{this, phase, _activeControl, _value});
}

// Returns the length of the strongest binding's value, and writes that value and its control to
// the out parameters. On a tie the earlier binding wins. When nothing is actuated it returns 0 and
// leaves both out parameters untouched. With previous set, it reads the controls' previous values
// instead.
float InputAction::Evaluate(bool previous, Vector2& value, InputControl*& driver) const {
  auto read = [previous](const InputControl& c) {
    const Vector2 v = previous ? c.ReadPreviousVector2() : c.ReadVector2();
    // Other kinds keep their sign in x but compete by size, so an axis at -0.8 beats one at 0.5.
    return c.Kind() == ControlKind::Vector2 ? v : Vector2{v.x, 0.0f};
  };
  auto strongest = [&](const Part& part, InputControl*& control) {
    float best = 0.0f;
    for (InputControl* c : part.controls)
      if (Length(read(*c)) > best) {
        best = Length(read(*c));
        control = c;
      }
    return best;
  };
  float actuation = 0.0f;
  for (const Binding& binding : _bindings) {
    Vector2 v{0.0f, 0.0f};
    InputControl* control = nullptr;
    if (binding.composite) {
      InputControl *up = nullptr, *down = nullptr, *left = nullptr, *right = nullptr;
      // Opposite parts cancel out: up and down both at 1 give y 0.
      v = {strongest(binding.right, right) - strongest(binding.left, left),
           strongest(binding.up, up) - strongest(binding.down, down)};
      // Right and up both at 1 give (1, 1), of length 1.41, which becomes about (0.71, 0.71), so
      // diagonals are no stronger than straight directions.
      if (binding.mode == Composite2DMode::DigitalNormalized && Length(v) > 0.0f) v /= Length(v);
      // The last actuated part in this order is reported as the control: with up and right held,
      // that is right.
      for (InputControl* c : {up, down, left, right})
        if (c) control = c;
    } else if (strongest(binding.whole, control) > 0.0f) {
      v = read(*control);
    }
    if (Length(v) > actuation) {
      actuation = Length(v);
      value = v;
      driver = control;
    }
  }
  return actuation;
}

void InputAction::Update(InputSystem& input) {
  if (_boundGeneration != input.DeviceGeneration()) Rebind(input);

  Vector2 value{0.0f, 0.0f};
  InputControl* driver = nullptr;
  const float actuation = Evaluate(false, value, driver);

  // Must be saved before _pressed is overwritten, since a button press is found by comparing the
  // two.
  _pressedBefore = _pressed;
  _pressed = actuation >= PressPoint;
  const Vector2 previousValue = _value;
  _value = actuation > 0.0f ? value : Vector2{0.0f, 0.0f};
  _activeControl = actuation > 0.0f ? driver : nullptr;

  if (_firstUpdate) {
    _firstUpdate = false;
    // A button held since before the enable gives no press until it is let go.
    Vector2 unusedValue;
    InputControl* unusedDriver = nullptr;
    // A button already down in the previous values makes _pressedBefore true and so gives no edge;
    // one that went down just now reads as up there and still starts the action.
    if (_type == InputActionType::Button) _pressedBefore = Evaluate(true, unusedValue, unusedDriver) >= PressPoint;
  }

  const bool running = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
  if (_type == InputActionType::Button) {
    if (!running && _pressed && !_pressedBefore) {
      Raise(InputActionPhase::Started, Started);
      // A Started callback may have disabled the action; Performed is then skipped.
      if (_phase == InputActionPhase::Started) Raise(InputActionPhase::Performed, Performed);
    } else if (running && !_pressed) {
      Raise(InputActionPhase::Canceled, Canceled);
      // Returns to Waiting only if the callback left the phase alone, so a Disable made there is
      // not undone.
      if (_phase == InputActionPhase::Canceled) _phase = InputActionPhase::Waiting;
    }
    return;
  }
  // Types other than Button ignore PressPoint: any value above zero starts them.
  if (!running && actuation > 0.0f) {
    Raise(InputActionPhase::Started, Started);
    if (_phase == InputActionPhase::Started) Raise(InputActionPhase::Performed, Performed);
  } else if (running && actuation > 0.0f && _value != previousValue) {
    // Raised again only when the value changes: a stick moving from (0.5, 0) to (0.6, 0) performs
    // once more, while one held still raises nothing.
    Raise(InputActionPhase::Performed, Performed);
  } else if (running && actuation <= 0.0f) {
    Raise(InputActionPhase::Canceled, Canceled);
    if (_phase == InputActionPhase::Canceled) _phase = InputActionPhase::Waiting;
  }
}

}  // namespace Engine
