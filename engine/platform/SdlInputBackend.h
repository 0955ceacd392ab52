#pragma once
// SdlInputBackend: turns the window's SDL events into the input system's queued events.
// It holds no input state of its own beyond what SDL's events leave implicit (which mouse
// buttons and fingers are down, the sticks' two axes), so everything the game reads still
// changes only at the Input stage.
//
//   keyboard     key down / up by key code (repeats dropped); typed text as UTF-8
//   mouse        window points scaled to drawable pixels, y flipped to count up from the
//                bottom; buttons left / right / middle; the wheel
//   touch        SDL fingers (0..1 of the window, y down) scaled to pixels, each SDL finger
//                given a small id of its own for as long as it is down
//   controllers  a Gamepad device per connected controller (hot-plug), sticks -1..1 with
//                y up, triggers 0..1, buttons by position (south = A on most pads)
//   window       focus gained / lost to Runtime::SendApplicationFocus (losing focus also
//                lets go of held mouse buttons and fingers, whose release the game would
//                otherwise never see); the close button to Application::Quit
//
// Mouse as touch. A phone game reads its controls from the touchscreen; on a desktop with
// no touchscreen the mouse stands in for the first finger while mouse-as-touch is on (the
// default when the platform is a phone). The left button then drives the finger instead of
// the mouse's left button: the polled input already lets the first finger hold mouse
// button 0 (touches simulate the mouse), so code reading either sees exactly one press,
// never two. The other buttons, the wheel and the pointer position still go to the mouse.
// The first real finger event turns mouse-as-touch off: that device has a touchscreen.
// SDL's own mouse events made from fingers (and fingers made from the mouse) are dropped,
// since the input system derives those itself.
#include <SDL_events.h>
#include <SDL_video.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/core/MathTypes.h"
#include "engine/platform/ControllerSource.h"

namespace Engine {
class GameWindow;
}

namespace Engine::Platform {

class SdlInputBackend {
 public:
  // The finger id the mouse uses while it stands in for a touch.
  static constexpr int MouseFingerId = 0;

  // Controllers come from SDL unless a source is given (tests).
  explicit SdlInputBackend(std::unique_ptr<ControllerSource> controllers = nullptr);
  ~SdlInputBackend();  // detaches and removes the gamepads it added
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  // Receives the window's events from now on, until Detach or destruction. The window must
  // outlive the attachment.
  void Attach(GameWindow& window);
  void Detach();

  // One SDL event, applied to the current runtime's input system.
  void HandleEvent(const SDL_Event& event);

  bool MouseAsTouch() const { return _mouseAsTouch; }
  void SetMouseAsTouch(bool value);
  // Drawable pixels per window point (above 1 on high-density screens).
  void SetPointScale(Vector2 scale) { _pointScale = scale; }
  // Sets the point scale from the window's sizes in points and in pixels.
  void MeasurePointScale(SDL_Window* window);

 private:
  Vector2 ToPixels(float x, float y) const;
  Vector2 FingerToPixels(float x, float y) const;
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event, bool down);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void ControllerAdded(int deviceIndex);
  void ControllerRemoved(int instanceId);
  void ControllerAxis(const SDL_ControllerAxisEvent& event);
  void ControllerButton(const SDL_ControllerButtonEvent& event);
  void ReleaseHeldPointers();

  std::unique_ptr<ControllerSource> _controllers;
  GameWindow* _window = nullptr;
  bool _mouseAsTouch = false;
  bool _mouseFingerDown = false;
  bool _mouseButtonsDown[3] = {};
  Vector2 _pointScale{1.0f, 1.0f};
  Vector2 _lastMouse{0.0f, 0.0f};
  struct Pad {
    int deviceId = 0;
    Vector2 leftStick{0.0f, 0.0f}, rightStick{0.0f, 0.0f};
  };
  std::map<int, Pad> _pads;                                      // by SDL instance id
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;  // SDL finger -> our id
  int _nextFingerId = MouseFingerId + 1;
};

}  // namespace Engine::Platform
