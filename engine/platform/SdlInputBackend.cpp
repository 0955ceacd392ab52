/*
 * Translates SDL events from a game window into the engine's input queue. HandleEvent sorts each
 * event by type and passes mouse buttons, fingers, controllers and window changes to their own
 * handlers, which convert positions to pixels with y up. The backend remembers what is held (mouse
 * buttons, the mouse acting as a finger, real fingers) so that it can end them when focus is lost.
 * Controllers are opened through the ControllerSource and kept by instance id, each tied to a
 * Gamepad device in the InputSystem.
 */
#include "engine/platform/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlKeyCodes.h"
#include "engine/render/GameWindow.h"

namespace Engine::Platform {
namespace {

constexpr float kAxisRange = 32767.0f;  // SDL's axis values run -32768..32767

// The lowest raw value, -32768, divides to slightly below -1, so the clamp brings it back into
// range.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / kAxisRange, -1.0f, 1.0f); }

// SDL buttons 1 left, 2 middle, 3 right; the engine's 0 left, 1 right, 2 middle. -1: other.
int EngineMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The strings are control paths on the engine's gamepad, named by position: SDL's A is the south
// button. Null makes ControllerButton drop the event.
const char* GamepadButtonPath(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK: return "select";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
    default: return nullptr;  // guide, paddles, touchpad: not on the engine's gamepad
  }
}

}  // namespace

// Without a source the real SDL one is used. On a mobile platform the mouse starts out as a
// finger, until a real finger arrives or SetMouseAsTouch changes it.
SdlInputBackend::SdlInputBackend(std::unique_ptr<ControllerSource> controllers)
    : _controllers(controllers ? std::move(controllers) : std::make_unique<SdlControllerSource>()),
      _mouseAsTouch(Application::IsMobilePlatform()) {}

// Stops the events first, then takes the gamepads out of the input system if that still exists.
// The controllers themselves are not closed here: the SDL source closes them in its own
// destructor.
SdlInputBackend::~SdlInputBackend() {
  Detach();
  if (Runtime* runtime = Runtime::CurrentOrNull())
    if (auto* input = runtime->FindSystem<InputSystem>())
      for (const auto& [instanceId, pad] : _pads) input->RemoveDevice(pad.deviceId);
}

void SdlInputBackend::Attach(GameWindow& window) {
  Detach();
  _window = &window;
  // An open window's GL context is current; its window is the one to measure.
  if (SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow()) MeasurePointScale(sdlWindow);
  window.EventReceived().Add(Delegate<void(const SDL_Event&)>(this, &SdlInputBackend::HandleEvent));
}

void SdlInputBackend::MeasurePointScale(SDL_Window* window) {
  // Points and pixels differ on high-density screens; SDL reports the mouse in points.
  int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window, &points, &pointsHigh);
  SDL_GL_GetDrawableSize(window, &pixels, &pixelsHigh);
  // A size of zero keeps the previous scale instead of dividing by it. A window 800 points wide
  // with 1600 pixels gives a scale of 2.
  if (points > 0 && pointsHigh > 0 && pixels > 0 && pixelsHigh > 0)
    _pointScale = {static_cast<float>(pixels) / static_cast<float>(points),
                   static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
}

void SdlInputBackend::Detach() {
  if (_window) _window->EventReceived().RemoveTarget(this);
  _window = nullptr;
}

// Turning this off in the middle of a press cancels the touch, which would otherwise stay down
// with no up to follow.
void SdlInputBackend::SetMouseAsTouch(bool value) {
  if (!value && _mouseFingerDown) {
    InputSystem::Current().QueueTouch(MouseFingerId, TouchAction::Cancel, _lastMouse);
    _mouseFingerDown = false;
  }
  _mouseAsTouch = value;
}

// Scales points to pixels and flips y, as SDL counts from the top. With scale 2 and a screen 1200
// high, (100, 50) becomes (200, 1100).
Vector2 SdlInputBackend::ToPixels(float x, float y) const {
  return {x * _pointScale.x, static_cast<float>(Screen::Height()) - y * _pointScale.y};
}

// SDL gives fingers as fractions of the window, so the point scale plays no part. On a 1000 by
// 2000 screen, (0.25, 0.1) becomes (250, 1800).
Vector2 SdlInputBackend::FingerToPixels(float x, float y) const {
  return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

void SdlInputBackend::HandleEvent(const SDL_Event& event) {
  InputSystem& input = InputSystem::Current();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Holding a key makes SDL send more downs; dropping them keeps one hold to one press.
      if (event.key.repeat) break;
      input.QueueKey(KeyCodeFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. The finger events report those already, so
      // taking both would count a touch twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      _lastMouse = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      input.QueueMouseMove(_lastMouse);
      if (_mouseFingerDown) input.QueueTouch(MouseFingerId, TouchAction::Move, _lastMouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN); break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports the opposite sign; this turns it back, so a
      // direction means the same on every system.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.QueueScroll({flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    // Here `which` is a device index, while in the removal, axis and button events it is the
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: ControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: ControllerAxis(event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: ControllerButton(event.cbutton); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    default: break;
  }
}

void SdlInputBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().SendApplicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A button or finger let go while another window has focus may never be reported here, so
      // whatever is held ends now.
      ReleaseHeldPointers();
      Runtime::Current().SendApplicationFocus(false);
      break;
    // Only asks the game to quit; the window stays open until its owner closes it.
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size in points and in pixels can change separately, as when the window moves to a
      // screen of another density.
      if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) MeasurePointScale(window);
      break;
    default: break;
  }
}

void SdlInputBackend::HandleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const int button = EngineMouseButton(event.button);
  if (button < 0) return;
  InputSystem& input = InputSystem::Current();
  // The press lands where it happened, even if no motion event came before it.
  _lastMouse = ToPixels(static_cast<float>(event.x), static_cast<float>(event.y));
  input.QueueMouseMove(_lastMouse);
  if (button == 0 && (_mouseAsTouch || _mouseFingerDown)) {
    // The same test drops an up whose touch was already cancelled, for example by a loss of focus.
    if (down == _mouseFingerDown) return;  // a second down without an up: SDL lost one
    input.QueueTouch(MouseFingerId, down ? TouchAction::Down : TouchAction::Up, _lastMouse);
    _mouseFingerDown = down;
    return;
  }
  // Remembered for ReleaseHeldPointers. The index is 0 to 2, since other buttons returned above.
  _mouseButtonsDown[button] = down;
  input.QueueMouseButton(button, down);
}

void SdlInputBackend::HandleFinger(const SDL_TouchFingerEvent& event) {
  // SDL's fingers made from the mouse are the mouse itself, already reported.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // A real finger shows that there is a touch screen, so the mouse stops acting as one, and a
  // touch it was holding is cancelled.
  if (_mouseAsTouch) SetMouseAsTouch(false);
  InputSystem& input = InputSystem::Current();
  const Vector2 position = FingerToPixels(event.x, event.y);
  // A finger id is only told apart within its touch device, so the device is part of the key.
  const auto key = std::make_pair(event.touchId, event.fingerId);
  auto it = _fingers.find(key);
  if (event.type == SDL_FINGERDOWN) {
    if (it != _fingers.end()) return;  // already down: SDL repeated itself
    // Ids count up and are not handed out again, so a new touch is not taken for an earlier one.
    const int id = _nextFingerId++;
    _fingers.emplace(key, id);
    input.QueueTouch(id, TouchAction::Down, position);
    return;
  }
  if (it == _fingers.end()) return;  // a finger that went down before the window had focus
  if (event.type == SDL_FINGERMOTION) {
    input.QueueTouch(it->second, TouchAction::Move, position);
  } else {
    input.QueueTouch(it->second, TouchAction::Up, position);
    _fingers.erase(it);
  }
}

// Ends held mouse buttons with an up and touches with a cancel, so that a touch cut short is not
// taken for a finished tap. The records are cleared as well: a second call queues nothing, and
// later events of a cancelled finger find no entry and are ignored.
void SdlInputBackend::ReleaseHeldPointers() {
  InputSystem& input = InputSystem::Current();
  for (int button = 0; button < 3; ++button)
    if (_mouseButtonsDown[button]) {
      input.QueueMouseButton(button, false);
      _mouseButtonsDown[button] = false;
    }
  if (_mouseFingerDown) input.QueueTouch(MouseFingerId, TouchAction::Cancel, _lastMouse);
  _mouseFingerDown = false;
  for (const auto& [key, id] : _fingers) input.QueueTouch(id, TouchAction::Cancel, _lastMouse);
  _fingers.clear();
}

void SdlInputBackend::ControllerAdded(int deviceIndex) {
  OpenedController opened;
  if (!_controllers->Open(deviceIndex, opened)) return;
  // The repeated Open leaves nothing to undo: the SDL source has already given back the extra
  // reference.
  if (_pads.contains(opened.instanceId)) return;  // SDL announces controllers present at start twice
  Gamepad& pad = InputSystem::Current().AddDevice<Gamepad>(opened.name);
  _pads[opened.instanceId] = Pad{.deviceId = pad.DeviceId()};
  Log::Info("Input: gamepad connected: " + opened.name);
}

void SdlInputBackend::ControllerRemoved(int instanceId) {
  auto it = _pads.find(instanceId);
  if (it == _pads.end()) return;
  InputSystem& input = InputSystem::Current();
  // The name has to be read before RemoveDevice; "?" stands in when the device is already gone.
  const InputDevice* device = input.FindDevice(it->second.deviceId);
  Log::Info("Input: gamepad disconnected: " + (device ? device->Name() : std::string("?")));
  input.RemoveDevice(it->second.deviceId);
  _controllers->Close(instanceId);
  _pads.erase(it);
}

// Each event carries one axis, but a stick is queued as a pair, so Pad keeps the last value of the
// other axis. With x held at 0.5, a raw y of -32767 queues (0.5, 1). Triggers stand alone and
// return early.
void SdlInputBackend::ControllerAxis(const SDL_ControllerAxisEvent& event) {
  auto it = _pads.find(event.which);
  if (it == _pads.end()) return;
  InputSystem& input = InputSystem::Current();
  InputDevice* device = input.FindDevice(it->second.deviceId);
  if (!device) return;
  Pad& pad = it->second;
  const float value = AxisValue(event.value);
  // SDL's stick y grows downwards; the game's grows up.
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // A trigger runs from 0 to 1, so a negative reading counts as released.
      input.QueueControlValue(*device, "leftTrigger", {std::max(0.0f, value), 0});
      return;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      input.QueueControlValue(*device, "rightTrigger", {std::max(0.0f, value), 0});
      return;
    default: return;
  }
  const bool left = event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_LEFTY;
  input.QueueControlValue(*device, left ? "leftStick" : "rightStick", left ? pad.leftStick : pad.rightStick);
}

void SdlInputBackend::ControllerButton(const SDL_ControllerButtonEvent& event) {
  auto it = _pads.find(event.which);
  if (it == _pads.end()) return;
  const char* path = GamepadButtonPath(event.button);
  InputSystem& input = InputSystem::Current();
  InputDevice* device = input.FindDevice(it->second.deviceId);
  if (!path || !device) return;
  // Buttons use the same control values as sticks and triggers: 1 pressed, 0 released, with the
  // second component unused.
  input.QueueControlValue(*device, path, {event.state == SDL_PRESSED ? 1.0f : 0.0f, 0.0f});
}

}  // namespace Engine::Platform
