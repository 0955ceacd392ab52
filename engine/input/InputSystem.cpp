/*
 * Turns queued device events into per-frame input state and answers the reads made during that
 * frame. Producers append to one queue; Update samples the devices, drains the queue as far as
 * edges allow, then derives the mouse state, axes and actions, in that order. While an overlay is
 * up, queued events are tracked or handed to it and not written to the controls. Controls and
 * fingers that were down then, or whose press the overlay took, stay in held sets that filter
 * their events until they are let go.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {
namespace {

bool IsNewFinger(const Touchscreen& screen, int fingerId) {
  const auto& touches = screen.ActiveTouches();
  return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
}

template <typename T>
T* FirstOf(const std::vector<std::unique_ptr<InputDevice>>& devices) {
  for (const auto& device : devices)
    if (auto* typed = dynamic_cast<T*>(device.get())) return typed;
  return nullptr;
}

}  // namespace

// ScriptedInput gets a reference to a half-built system: members declared after _scripted, such as
// _axes and _overlay, do not exist yet, so its constructor must not use them.
InputSystem::InputSystem() : _scripted(std::make_unique<ScriptedInput>(*this)) {
  AddDevice<Keyboard>("Keyboard");
  AddDevice<Mouse>("Mouse");
  AddDevice<Touchscreen>("Touchscreen");
  DefineDefaultAxes();
  _stageHandler = Runtime::Current().AddStageHandler(FrameOrder::kInputDevices, [this] { Update(); });
}

InputSystem::~InputSystem() {
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_stageHandler);
}

InputSystem& InputSystem::Current() { return Runtime::Current().GetSystem<InputSystem>(); }

void InputSystem::DefineDefaultAxes() {
  DefineAxis({.name = "Horizontal",
              .negativeKey = KeyCode::LeftArrow,
              .positiveKey = KeyCode::RightArrow,
              .altNegativeKey = KeyCode::A,
              .altPositiveKey = KeyCode::D,
              .gamepadControl = "leftStick/x"});
  DefineAxis({.name = "Vertical",
              .negativeKey = KeyCode::DownArrow,
              .positiveKey = KeyCode::UpArrow,
              .altNegativeKey = KeyCode::S,
              .altPositiveKey = KeyCode::W,
              .gamepadControl = "leftStick/y"});
  DefineAxis({.name = "Mouse X", .sensitivity = 0.1f, .mouseAxis = MouseAxis::X});
  DefineAxis({.name = "Mouse Y", .sensitivity = 0.1f, .mouseAxis = MouseAxis::Y});
  DefineAxis({.name = "Mouse ScrollWheel", .sensitivity = 0.1f, .mouseAxis = MouseAxis::ScrollWheel});
  // At 1000 units per second a 0.02 s frame allows a change of 20, far beyond the step from 0 to
  // 1, so a button axis switches at once instead of easing.
  DefineAxis({.name = "Fire1",
              .positiveKey = KeyCode::LeftControl,
              .positiveMouseButton = 0,
              .gravity = 1000.0f,
              .sensitivity = 1000.0f});
  DefineAxis({.name = "Jump",
              .positiveKey = KeyCode::Space,
              .gravity = 1000.0f,
              .sensitivity = 1000.0f,
              .gamepadControl = "buttonSouth"});
  DefineAxis({.name = "Submit",
              .positiveKey = KeyCode::Return,
              .altPositiveKey = KeyCode::KeypadEnter,
              .gravity = 1000.0f,
              .sensitivity = 1000.0f,
              .gamepadControl = "buttonSouth"});
  DefineAxis({.name = "Cancel",
              .positiveKey = KeyCode::Escape,
              .gravity = 1000.0f,
              .sensitivity = 1000.0f,
              .gamepadControl = "buttonEast"});
}

// Keeps names unique: a second definition takes the place of the first, and since it is a new
// InputAxis, the value the old one had eased to is lost.
void InputSystem::DefineAxis(InputAxisSettings settings) {
  for (auto& axis : _axes)
    if (axis.Settings().name == settings.name) {
      axis = InputAxis(std::move(settings));
      return;
    }
  _axes.emplace_back(std::move(settings));
}

// --- devices ---

void InputSystem::DeviceAdded(std::unique_ptr<InputDevice> device) {
  // Ids count up from 1 and are not reused, so an old id cannot reach a newer device and 0 can
  // stand for no device.
  device->SetDeviceId(_nextDeviceId++);
  if (device->Layout() == "Gamepad") _currentGamepadId = device->DeviceId();
  _devices.push_back(std::move(device));
  FindCurrentDevices();
  ++_deviceGeneration;
}

// An unknown id changes nothing. The erase destroys the device, so _keyboard, _mouse and
// _touchscreen may dangle until FindCurrentDevices runs below.
void InputSystem::RemoveDevice(int deviceId) {
  auto it = std::find_if(_devices.begin(), _devices.end(), [&](const auto& d) { return d->DeviceId() == deviceId; });
  if (it == _devices.end()) return;
  _devices.erase(it);
  std::erase_if(_queue, [&](const QueuedEvent& e) { return e.deviceId == deviceId; });
  std::erase_if(_heldControls, [&](const std::pair<int, int>& held) { return held.first == deviceId; });
  if (_currentGamepadId == deviceId) {
    // Runs after the erase so the removed pad is not a candidate. The pad attached last among the
    // rest takes over; 0 means none.
    auto pads = Gamepads();
    _currentGamepadId = pads.empty() ? 0 : pads.back()->DeviceId();
  }
  FindCurrentDevices();
  ++_deviceGeneration;
}

void InputSystem::FindCurrentDevices() {
  _keyboard = FirstOf<Keyboard>(_devices);
  _mouse = FirstOf<Mouse>(_devices);
  _touchscreen = FirstOf<Touchscreen>(_devices);
}

InputDevice* InputSystem::FindDevice(int deviceId) const {
  for (const auto& device : _devices)
    if (device->DeviceId() == deviceId) return device.get();
  return nullptr;
}

InputDevice* InputSystem::FindDevice(std::string_view name) const {
  for (const auto& device : _devices)
    if (device->Name() == name) return device.get();
  return nullptr;
}

Keyboard* InputSystem::CurrentKeyboard() const { return _keyboard; }
Mouse* InputSystem::CurrentMouse() const { return _mouse; }
Touchscreen* InputSystem::CurrentTouchscreen() const { return _touchscreen; }
Gamepad* InputSystem::CurrentGamepad() const { return dynamic_cast<Gamepad*>(FindDevice(_currentGamepadId)); }

std::vector<Gamepad*> InputSystem::Gamepads() const {
  std::vector<Gamepad*> out;
  for (const auto& device : _devices)
    if (auto* pad = dynamic_cast<Gamepad*>(device.get())) out.push_back(pad);
  return out;
}

// --- queueing ---

int InputSystem::ControlIndex(const InputDevice& device, std::string_view path) const {
  // Events and held entries store this index beside the device id instead of a pointer, so neither
  // can point at freed memory. The result is -1 for an unknown path.
  const InputControl* control = device.FindControl(path);
  if (!control) return -1;
  const auto& controls = device.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].get() == control) return static_cast<int>(i);
  return -1;
}

void InputSystem::Queue(EventType type, InputDevice* device, std::string_view controlPath, Vector2 value) {
  if (!device) return;  // the device is not attached: nothing to report to
  const int index = ControlIndex(*device, controlPath);
  if (index < 0) {
    Log::Error("Input: device '" + device->Name() + "' has no control '" + std::string(controlPath) + "'");
    return;
  }
  _queue.push_back({.type = type, .deviceId = device->DeviceId(), .controlIndex = index, .value = value});
}

void InputSystem::QueueKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  Keyboard* keyboard = CurrentKeyboard();
  if (keyboard) Queue(EventType::Button, keyboard, keyboard->Key(key).Path(), {down ? 1.0f : 0.0f, 0.0f});
}

void InputSystem::QueueMouseMove(Vector2 position) {
  Queue(EventType::MouseMove, CurrentMouse(), "position", position);
}

void InputSystem::QueueMouseButton(int button, bool down) {
  static constexpr const char* names[Mouse::ButtonCount] = {"leftButton", "rightButton", "middleButton"};
  if (button < 0 || button >= Mouse::ButtonCount) {
    Log::Error("Input: no mouse button " + std::to_string(button));
    return;
  }
  Queue(EventType::Button, CurrentMouse(), names[button], {down ? 1.0f : 0.0f, 0.0f});
}

void InputSystem::QueueScroll(Vector2 delta) { Queue(EventType::Accumulate, CurrentMouse(), "scroll", delta); }

void InputSystem::QueueTouch(int fingerId, TouchAction action, Vector2 position) {
  Touchscreen* screen = CurrentTouchscreen();
  if (!screen) return;
  // Skips Queue because a touch has no control path: controlIndex stays -1, and Apply hands the
  // event to the screen before it would index Controls().
  _queue.push_back({.type = EventType::Touch,
                    .deviceId = screen->DeviceId(),
                    .value = position,
                    .fingerId = fingerId,
                    .touchAction = action});
}

// The device id stays 0, which matches no device, so Apply has to handle text before it looks the
// device up.
void InputSystem::QueueText(std::string utf8) { _queue.push_back({.type = EventType::Text, .text = std::move(utf8)}); }

bool InputSystem::QueueControlValue(InputDevice& device, std::string_view controlPath, Vector2 value) {
  const int index = ControlIndex(device, controlPath);
  if (index < 0) {
    Log::Error("Input: device '" + device.Name() + "' has no control '" + std::string(controlPath) + "'");
    return false;
  }
  // The kind decides how crowded events behave: a Button event can wait a frame to keep an edge
  // visible, while a Value event overwrites, so the last stick position in a frame wins.
  const auto type = device.Controls()[index]->Kind() == ControlKind::Button ? EventType::Button : EventType::Value;
  _queue.push_back({.type = type, .deviceId = device.DeviceId(), .controlIndex = index, .value = value});
  return true;
}

// --- the frame ---

void InputSystem::Update() {
  _scripted->Pump();
  // Must come before the events: an edge is the difference between the sampled value and the one
  // written afterwards, and sampling later would erase it.
  for (auto& device : _devices) device->Sample();
  std::copy(std::begin(_legacyButtons), std::end(_legacyButtons), std::begin(_legacyButtonsBefore));
  _inputString.clear();
  _mouseMovedThisFrame = false;
  const bool overlayWasUp = _overlayUp;
  // Cleared before the check, so one that throws counts as no overlay and input goes to the game.
  _overlayUp = false;
  if (_overlay.takesAllInput) {
    try {
      _overlayUp = _overlay.takesAllInput();
    } catch (const std::exception& e) {
      Log::Error(std::string("Input: the overlay check failed: ") + e.what());
    } catch (...) {
      Log::Error("Input: the overlay check failed: " + DescribeCaught().message);
    }
  }
  // Only on the frame the overlay appears. It must precede ApplyEvents, whose tracking relies on
  // the held sets being filled.
  if (_overlayUp && !overlayWasUp) ReleaseForOverlay();
  ApplyEvents();
  UpdateLegacyMouse();
  const float dt = Time::UnscaledDeltaTime();
  for (auto& axis : _axes) axis.Update(*this, dt);
  UpdateActions();
}

// When Apply returns false the walk stops, and that event stays at the front of the queue with
// those behind it. Under an overlay the whole queue is consumed, as no edge has to be kept for the
// game.
void InputSystem::ApplyEvents() {
  std::size_t applied = 0;
  if (_overlayUp) {
    for (const QueuedEvent& event : _queue) ApplyUnderOverlay(event);
    applied = _queue.size();
  }
  while (applied < _queue.size() && Apply(_queue[applied])) ++applied;
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

// True means the event is finished with, whether written, dropped or taken by the overlay; false
// means try it again next frame.
bool InputSystem::Apply(const QueuedEvent& event) {
  if (event.type == EventType::Text) {
    _inputString += event.text;
    return true;
  }
  if (!PassesHeldByOverlay(event)) return true;
  InputDevice* device = FindDevice(event.deviceId);
  if (!device) return true;
  if (event.type == EventType::Touch) {
    auto* screen = static_cast<Touchscreen*>(device);
    // OfferPress comes last in the condition because it calls out and must run only for a first
    // Down. A finger it takes is not passed to the screen, so the game does not see that touch.
    if (event.touchAction == TouchAction::Down && IsNewFinger(*screen, event.fingerId) && OfferPress(event.value)) {
      _heldFingers.insert(event.fingerId);
      return true;
    }
    return screen->Apply(event.fingerId, event.touchAction, event.value);
  }
  InputControl& control = *device->Controls()[event.controlIndex];
  switch (event.type) {
    case EventType::Button: {
      // The absolute value makes -1 count as pressed too. Take a down and an up in one frame:
      // after the down the control is pressed but was not before, and the up would restore that
      // earlier state, so it returns false. A repeated down does not match the earlier state and
      // is simply written again.
      const bool pressed = std::fabs(event.value.x) >= InputControl::DefaultPressPoint;
      // A second flip in one frame would hide the first edge: keep it for the next frame.
      if (control.IsPressed() != control.WasPressedBefore() && pressed == control.WasPressedBefore()) return false;
      if (auto* mouse = dynamic_cast<Mouse*>(device); mouse && &control == &mouse->LeftButton() && pressed &&
                                                      !control.IsPressed() &&
                                                      OfferPress(mouse->Position().ReadVector2())) {
        // The button itself is not written, so the game sees neither this press nor an edge when
        // the release comes.
        _heldControls.insert({device->DeviceId(), event.controlIndex});
        return true;
      }
      control.Write(event.value);
      break;
    }
    case EventType::Value: control.Write(event.value); break;
    case EventType::Accumulate: control.Write(control.ReadVector2() + event.value); break;
    case EventType::MouseMove: {
      auto* mouse = static_cast<Mouse*>(device);
      // Uses the old position, so it must precede the write below. Moves add up: x going 10, 13,
      // 14 in one frame gives 3 + 1 = 4.
      mouse->Delta().Write(mouse->Delta().ReadVector2() + (event.value - control.ReadVector2()));
      control.Write(event.value);
      _mouseMovedThisFrame = true;
      break;
    }
    case EventType::Touch:
    case EventType::Text: break;
  }
  // Reached by any event that was written, even a release, so the pad used last is current. Events
  // held back above do not count.
  if (device->Layout() == "Gamepad") _currentGamepadId = device->DeviceId();
  return true;
}

// --- a system overlay ---

bool InputSystem::OfferPress(Vector2 point) {
  if (!_overlay.takePress) return false;
  try {
    return _overlay.takePress(point);
  } catch (const std::exception& e) {
    Log::Error(std::string("Input: a system surface failed on a press: ") + e.what());
    return false;
  } catch (...) {
    Log::Error("Input: a system surface failed on a press: " + DescribeCaught().message);
    return false;
  }
}

void InputSystem::ReleaseForOverlay() {
  for (const auto& device : _devices) {
    if (auto* screen = dynamic_cast<Touchscreen*>(device.get())) {
      // Fingers end the way the platform ends them under a system overlay: canceled.
      const std::vector<Touch> touches = screen->ActiveTouches();
      for (const Touch& touch : touches)
        if (touch.IsInProgress() && screen->Apply(touch.fingerId, TouchAction::Cancel, touch.position))
          _heldFingers.insert(touch.fingerId);
      continue;
    }
    const bool isMouse = dynamic_cast<Mouse*>(device.get()) != nullptr;
    const auto& controls = device->Controls();
    // Indices are gathered before anything is written: zeroing a stick could zero its axes too,
    // and they would then be missed as held.
    std::vector<int> held;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const InputControl& control = *controls[i];
      // The pointer's position is not a press, and its delta and scroll restart every frame.
      if (isMouse && control.Kind() != ControlKind::Button) continue;
      if (control.Magnitude() > 0.0f) held.push_back(static_cast<int>(i));
    }
    // Let go without an edge, so no game reacts to a release the player did not make.
    for (int index : held) {
      controls[index]->Write(Vector2{0.0f, 0.0f});
      controls[index]->Sample();
      _heldControls.insert({device->DeviceId(), index});
    }
  }
  // UpdateLegacyMouse will find the buttons released; if the earlier state still said pressed,
  // LegacyMouseButtonUp would report a release.
  std::fill(std::begin(_legacyButtonsBefore), std::end(_legacyButtonsBefore), false);
  for (auto& axis : _axes) axis.Reset();
  // The value itself stays stored; the name is only marked, so it reads as rest until the script
  // lets it go.
  for (const auto& [name, value] : _scriptedAxes) _heldScriptedAxes.insert(name);
  if (const Mouse* mouse = CurrentMouse()) _mouseUnderOverlay = mouse->Position().ReadVector2();
}

// Writes to no control, so the game stays at rest, but keeps the held sets current: what is still
// down when the overlay closes stays hidden from the game until it is released.
void InputSystem::ApplyUnderOverlay(const QueuedEvent& event) {
  InputDevice* device = FindDevice(event.deviceId);
  if (!device) return;
  switch (event.type) {
    case EventType::Touch:
      if (event.touchAction == TouchAction::Down) {
        // insert reports a new entry just for the first Down, so a repeat is not offered again.
        // The answer is ignored because the finger is held either way.
        if (_heldFingers.insert(event.fingerId).second) OfferPress(event.value);
      } else if (event.touchAction != TouchAction::Move) {
        _heldFingers.erase(event.fingerId);
      }
      return;
    case EventType::MouseMove: _mouseUnderOverlay = event.value; return;
    case EventType::Button:
    case EventType::Value: {
      const InputControl& control = *device->Controls()[event.controlIndex];
      const bool pressed = event.type == EventType::Button ? std::fabs(event.value.x) >= InputControl::DefaultPressPoint
                                                           : !AtRest(event.value);
      if (!pressed) {
        ForgetHeld(*device, event.controlIndex);
        return;
      }
      if (!_heldControls.insert({device->DeviceId(), event.controlIndex}).second) return;
      if (auto* mouse = dynamic_cast<Mouse*>(device); mouse && &control == &mouse->LeftButton())
        OfferPress(_mouseUnderOverlay);
      // The event carries a control index, not a key code, so the code is found by comparing each
      // key's control with this one.
      if (auto* keyboard = dynamic_cast<Keyboard*>(device); keyboard && _overlay.keyDown)
        for (int k = 1; k < KeyCodeCount; ++k)
          if (&keyboard->Key(static_cast<KeyCode>(k)) == &control) {
            try {
              _overlay.keyDown(static_cast<KeyCode>(k));
            } catch (const std::exception& e) {
              Log::Error(std::string("Input: a system surface failed on a key: ") + e.what());
            } catch (...) {
              Log::Error("Input: a system surface failed on a key: " + DescribeCaught().message);
            }
          }
      return;
    }
    case EventType::Accumulate:
    case EventType::Text: return;
  }
}

bool InputSystem::PassesHeldByOverlay(const QueuedEvent& event) {
  if (event.type == EventType::Touch) {
    if (!_heldFingers.contains(event.fingerId)) return true;
    // The release ends the hold but is dropped too, because for the game this touch never began or
    // was already canceled.
    if (event.touchAction == TouchAction::Up || event.touchAction == TouchAction::Cancel)
      _heldFingers.erase(event.fingerId);
    return false;
  }
  if (event.type != EventType::Button && event.type != EventType::Value) return true;
  if (!_heldControls.contains({event.deviceId, event.controlIndex})) return true;
  const bool pressed = event.type == EventType::Button ? std::fabs(event.value.x) >= InputControl::DefaultPressPoint
                                                       : !AtRest(event.value);
  if (pressed) return false;
  // Unlike a finger's, a control's release is let through: the control already rests, so writing
  // it makes no edge, and the next press counts.
  if (const InputDevice* device = FindDevice(event.deviceId)) ForgetHeld(*device, event.controlIndex);
  return true;
}

void InputSystem::ForgetHeld(const InputDevice& device, int controlIndex) {
  auto rootOf = [](const InputControl* control) {
    while (control->Parent()) control = control->Parent();
    return control;
  };
  const auto& controls = device.Controls();
  const InputControl* root = rootOf(controls[controlIndex].get());
  // The device id is compared first because the index is valid only for that device's controls.
  // When a stick's x returns to 0, its y and the stick itself are freed with it.
  std::erase_if(_heldControls, [&](const std::pair<int, int>& held) {
    return held.first == device.DeviceId() && rootOf(controls[held.second].get()) == root;
  });
}

void InputSystem::UpdateLegacyMouse() {
  const Mouse* mouse = CurrentMouse();
  const Touchscreen* screen = CurrentTouchscreen();
  const bool touching = _simulateMouseWithTouches && screen && screen->PrimaryTouch().IsActive();
  for (int i = 0; i < Mouse::ButtonCount; ++i) _legacyButtons[i] = mouse && mouse->Button(i).IsPressed();
  if (touching) {
    _legacyButtons[0] = _legacyButtons[0] || screen->PrimaryTouch().IsInProgress();
    _legacyMousePosition = screen->PrimaryTouch().Position().ReadVector2();
  } else if (mouse && _mouseMovedThisFrame) {
    // Only after a real move, so the position stays where the last touch left it instead of
    // jumping back to an idle mouse.
    _legacyMousePosition = mouse->Position().ReadVector2();
  }
}

// --- the polled input ---

bool InputSystem::KeyHeld(KeyCode key) const {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard && keyboard->Key(key).IsPressed();
}
bool InputSystem::KeyWentDown(KeyCode key) const {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard && keyboard->Key(key).WasPressedThisFrame();
}
bool InputSystem::KeyWentUp(KeyCode key) const {
  const Keyboard* keyboard = CurrentKeyboard();
  return keyboard && keyboard->Key(key).WasReleasedThisFrame();
}

bool InputSystem::LegacyMouseButton(int button) const {
  return button >= 0 && button < Mouse::ButtonCount && _legacyButtons[button];
}
bool InputSystem::LegacyMouseButtonDown(int button) const {
  return LegacyMouseButton(button) && !_legacyButtonsBefore[button];
}
bool InputSystem::LegacyMouseButtonUp(int button) const {
  return button >= 0 && button < Mouse::ButtonCount && !_legacyButtons[button] && _legacyButtonsBefore[button];
}

bool InputSystem::TryGetAxis(std::string_view name, bool raw, float& out) const {
  // A scripted value hides a defined axis of the same name and needs no definition; only its x is
  // used, and raw makes no difference.
  if (auto it = _scriptedAxes.find(name); it != _scriptedAxes.end()) {
    out = _overlayUp || _heldScriptedAxes.contains(name) ? 0.0f : it->second.x;
    return true;
  }
  for (const auto& axis : _axes)
    if (axis.Settings().name == name) {
      out = raw ? axis.RawValue() : axis.Value();
      return true;
    }
  if (std::find(_reportedAxes.begin(), _reportedAxes.end(), name) == _reportedAxes.end()) {
    _reportedAxes.emplace_back(name);
    Log::Error("Input: no axis named '" + std::string(name) + "'");
  }
  out = 0.0f;
  return false;
}

bool InputSystem::AxisWentDown(std::string_view name) const {
  for (const auto& axis : _axes)
    if (axis.Settings().name == name) return axis.WentDown();
  float unused = 0.0f;
  TryGetAxis(name, true, unused);  // logs the unknown name once
  return false;
}

// Takes effect at once, without the queue. A rest value also clears the held mark, so after the
// overlay closes the next non-zero value reaches the game.
void InputSystem::SetScriptedAxis(const std::string& name, Vector2 value) {
  if (AtRest(value)) {
    _scriptedAxes.erase(name);
    _heldScriptedAxes.erase(name);
    return;
  }
  _scriptedAxes[name] = value;
  // Set under the overlay, so hidden even after it closes, until the script releases the axis.
  if (_overlayUp) _heldScriptedAxes.insert(name);
}

bool InputSystem::TryGetScriptedAxis(std::string_view name, Vector2& out) const {
  auto it = _scriptedAxes.find(name);
  if (it == _scriptedAxes.end() || _overlayUp || _heldScriptedAxes.contains(name)) return false;
  out = it->second;
  return true;
}

// --- actions ---

void InputSystem::RegisterAction(InputAction* action) {
  // Registering twice has no effect, so an action is updated once per frame. The pointer is not
  // owned and must be unregistered before the action dies.
  if (std::find(_actions.begin(), _actions.end(), action) == _actions.end()) _actions.push_back(action);
}

void InputSystem::UnregisterAction(InputAction* action) { std::erase(_actions, action); }

void InputSystem::UpdateActions() {
  // Callbacks may enable or disable actions: walk a copy, skipping ones gone meanwhile.
  const std::vector<InputAction*> actions = _actions;
  // The pointer is searched for before it is used, so one unregistered by an earlier callback is
  // not touched even if its object is gone. Actions added meanwhile wait for the next frame.
  for (InputAction* action : actions)
    if (std::find(_actions.begin(), _actions.end(), action) != _actions.end()) action->Update(*this);
}

// Appends to out without clearing it, and returns true even when no matching device is attached.
// For "<Gamepad>/leftStick" close is 8, the layout is the 7 characters from 1, and the control
// starts at 10.
bool InputSystem::ResolveBinding(std::string_view path, std::vector<InputControl*>& out) const {
  const std::size_t close = path.find('>');
  // The order matters: the length test keeps front() away from an empty path, and the npos test
  // comes before close + 1, which would wrap to 0.
  if (path.size() < 4 || path.front() != '<' || close == std::string_view::npos || close + 1 >= path.size() ||
      path[close + 1] != '/') {
    Log::Error("Input: malformed binding path '" + std::string(path) + "'");
    return false;
  }
  const std::string_view layout = path.substr(1, close - 1);
  const std::string_view control = path.substr(close + 2);
  static constexpr const char* layouts[] = {"Keyboard", "Mouse", "Touchscreen", "Gamepad"};
  // Keep this list and the chain below in step: its last else takes any accepted layout it does
  // not name to be a gamepad.
  if (std::none_of(std::begin(layouts), std::end(layouts),
                   [&](const char* l) { return EqualsIgnoreCase(l, layout); })) {
    Log::Error("Input: binding path '" + std::string(path) + "' names an unknown device layout");
    return false;
  }
  // A layout's controls are fixed, so a probe device answers for absent devices too.
  std::unique_ptr<InputDevice> probe;
  if (EqualsIgnoreCase(layout, "Keyboard")) probe = std::make_unique<Keyboard>();
  else if (EqualsIgnoreCase(layout, "Mouse")) probe = std::make_unique<Mouse>();
  else if (EqualsIgnoreCase(layout, "Touchscreen")) probe = std::make_unique<Touchscreen>();
  else probe = std::make_unique<Gamepad>();
  if (!probe->FindControl(control)) {
    Log::Error("Input: binding path '" + std::string(path) + "' names no control of a " + probe->Layout());
    return false;
  }
  // Every attached device of the layout contributes, so two pads can drive one binding. The
  // pointers die with their device, which is why actions watch DeviceGeneration.
  for (const auto& device : _devices)
    if (EqualsIgnoreCase(device->Layout(), layout))
      if (InputControl* found = device->FindControl(control)) out.push_back(found);
  return true;
}

}  // namespace Engine
