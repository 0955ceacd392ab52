#pragma once
// InputSystem: the per-runtime input state. Backends (the window's SDL events, the scripted
// device of tests and scenarios, on-screen controls) only queue events here; the Input stage
// of each frame applies them, so every read during a frame sees one consistent state and an
// edge ("went down this frame") lasts exactly that frame.
//
// The Input stage, every frame:
//   ├─ the scripted device queues the events its running steps are due to send
//   ├─ every device samples: values become previous values, deltas restart from zero,
//   │  touches that ended last frame are dropped
//   ├─ queued events are applied in order; an event that would undo an edge already taken
//   │  this frame (a key up after its down) waits, with all after it, for the next frame
//   ├─ the polled input: mouse buttons (with touches simulating the left button), axes
//   └─ enabled input actions evaluate their bindings and raise started / performed / canceled
//
// System surfaces drawn over the game get input first, as on a phone: see InputOverlay.
//
// Screen positions are pixels with the origin at the bottom-left corner and y up.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputOverlay.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touchscreen.h"

namespace Engine {

class Keyboard;
class Mouse;
class Gamepad;
class InputAction;
class ScriptedInput;

class InputSystem : public RuntimeSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  static InputSystem& Current();

  // --- devices (owned here; a keyboard, a mouse and a touchscreen exist from the start) ---
  template <typename T>
  T& AddDevice(std::string name);
  void RemoveDevice(int deviceId);
  InputDevice* FindDevice(int deviceId) const;
  InputDevice* FindDevice(std::string_view name) const;
  Keyboard* CurrentKeyboard() const;
  Mouse* CurrentMouse() const;
  Touchscreen* CurrentTouchscreen() const;
  Gamepad* CurrentGamepad() const;
  std::vector<Gamepad*> Gamepads() const;
  // Changes whenever a device comes or goes, so actions know to bind again.
  int DeviceGeneration() const { return _deviceGeneration; }

  // --- what backends call; applied at the next Input stage ---
  void QueueKey(KeyCode key, bool down);
  void QueueMouseMove(Vector2 position);
  void QueueMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
  void QueueScroll(Vector2 delta);
  void QueueTouch(int fingerId, TouchAction action, Vector2 position);
  void QueueText(std::string utf8);
  // Any control of a device by its path ("leftStick", "buttonSouth", "dpad/up"). False,
  // with a logged error, when the device has no such control.
  bool QueueControlValue(InputDevice& device, std::string_view controlPath, Vector2 value);

  ScriptedInput& Scripted() { return *_scripted; }

  // --- system surfaces over the game (at most one set; an empty overlay removes it) ---
  void SetOverlay(InputOverlay overlay) { _overlay = std::move(overlay); }
  // Whether the overlay takes all input this frame.
  bool OverlayIsUp() const { return _overlayUp; }

  // --- the polled input (read through Input) ---
  bool KeyHeld(KeyCode key) const;
  bool KeyWentDown(KeyCode key) const;
  bool KeyWentUp(KeyCode key) const;
  bool LegacyMouseButton(int button) const;
  bool LegacyMouseButtonDown(int button) const;
  bool LegacyMouseButtonUp(int button) const;
  Vector2 LegacyMousePosition() const { return _legacyMousePosition; }
  bool SimulateMouseWithTouches() const { return _simulateMouseWithTouches; }
  void SetSimulateMouseWithTouches(bool value) { _simulateMouseWithTouches = value; }
  const std::string& InputString() const { return _inputString; }
  // False, with one logged error per unknown name, when no axis has the name.
  bool TryGetAxis(std::string_view name, bool raw, float& out) const;
  bool AxisWentDown(std::string_view name) const;
  void DefineAxis(InputAxisSettings settings);
  // Values a script holds on named axes; (0, 0) removes the hold.
  void SetScriptedAxis(const std::string& name, Vector2 value);
  // False while an overlay keeps the hold from the game.
  bool TryGetScriptedAxis(std::string_view name, Vector2& out) const;

  // --- input actions (InputAction registers itself while enabled) ---
  void RegisterAction(InputAction* action);
  void UnregisterAction(InputAction* action);
  // Every control matching a binding path ("<Gamepad>/leftStick"). False, with a logged
  // error, for a malformed path or a control the layout does not have.
  bool ResolveBinding(std::string_view path, std::vector<InputControl*>& out) const;

  // Expires with the system, so an action that outlives its runtime never reaches it.
  std::weak_ptr<int> LifeToken() const { return _lifeToken; }

  // The Input stage; the runtime calls it every frame.
  void Update();

 private:
  enum class EventType { Button, Value, Accumulate, MouseMove, Touch, Text };
  struct QueuedEvent {
    EventType type;
    int deviceId = 0;
    int controlIndex = -1;
    Vector2 value{0.0f, 0.0f};
    int fingerId = 0;
    TouchAction touchAction = TouchAction::Down;
    std::string text{};
  };
  void Queue(EventType type, InputDevice* device, std::string_view controlPath, Vector2 value);
  int ControlIndex(const InputDevice& device, std::string_view path) const;
  void ApplyEvents();
  bool Apply(const QueuedEvent& event);
  void UpdateLegacyMouse();
  void UpdateActions();
  void DefineDefaultAxes();
  void DeviceAdded(std::unique_ptr<InputDevice> device);
  // The overlay came up: everything the game sees held is let go.
  void ReleaseForOverlay();
  // Offers a press to the overlay; true when it took it.
  bool OfferPress(Vector2 point);
  // An event while the overlay is up: tracked for what stays held, handed to the overlay.
  void ApplyUnderOverlay(const QueuedEvent& event);
  // False to drop an event for a control or finger the overlay holds (one held since it
  // came up, or a press it took) until that is let go.
  bool PassesHeldByOverlay(const QueuedEvent& event);
  // A control let go: it and the controls sharing its root (a stick and its axes) are no
  // longer held.
  void ForgetHeld(const InputDevice& device, int controlIndex);
  static bool AtRest(Vector2 value) { return value == Vector2{0.0f, 0.0f}; }

  // The first keyboard, mouse and touchscreen, looked up once per device change: UI and input
  // code ask for them many times a frame.
  void FindCurrentDevices();

  std::vector<std::unique_ptr<InputDevice>> _devices;
  Keyboard* _keyboard = nullptr;
  Mouse* _mouse = nullptr;
  Touchscreen* _touchscreen = nullptr;
  int _nextDeviceId = 1;
  int _deviceGeneration = 0;
  int _currentGamepadId = 0;
  std::vector<QueuedEvent> _queue;
  std::unique_ptr<ScriptedInput> _scripted;

  bool _legacyButtons[3] = {}, _legacyButtonsBefore[3] = {};
  Vector2 _legacyMousePosition{0.0f, 0.0f};
  bool _mouseMovedThisFrame = false;
  bool _simulateMouseWithTouches = true;
  std::string _inputString;
  std::vector<InputAxis> _axes;
  mutable std::vector<std::string> _reportedAxes;
  std::map<std::string, Vector2, std::less<>> _scriptedAxes;

  std::vector<InputAction*> _actions;

  InputOverlay _overlay;
  bool _overlayUp = false;
  Vector2 _mouseUnderOverlay{0.0f, 0.0f};  // the pointer moves on under the overlay, unseen by the game
  // Kept from the game until let go (see PassesHeldByOverlay).
  std::set<std::pair<int, int>> _heldControls;  // device id, control index
  std::set<int> _heldFingers;
  std::set<std::string, std::less<>> _heldScriptedAxes;

  std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
  int _stageHandler = 0;
};

template <typename T>
T& InputSystem::AddDevice(std::string name) {
  auto device = std::make_unique<T>(std::move(name));
  T& ref = *device;
  DeviceAdded(std::move(device));
  return ref;
}

}  // namespace Engine
