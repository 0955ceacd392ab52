#pragma once
// Touchscreen: the fingers on the screen, in the order they went down. Each finger also has
// controls ("touch0/press", "touch0/position", "touch0/delta", "touch0/startPosition") and
// the first finger is mirrored as "primaryTouch/..." (also "press" and "position"), so
// actions can bind to touches like to any other control.
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace Engine {

// What a backend reports about a finger.
enum class TouchAction { Down, Move, Up, Cancel };

class TouchControl {
 public:
  TouchControl(InputControl& press, InputControl& position, InputControl& delta, InputControl& startPosition)
      : _press(&press), _position(&position), _delta(&delta), _startPosition(&startPosition) {}

  InputControl& Press() const { return *_press; }
  InputControl& Position() const { return *_position; }
  InputControl& Delta() const { return *_delta; }
  InputControl& StartPosition() const { return *_startPosition; }
  int TouchId() const { return _touch.fingerId; }
  TouchPhase Phase() const { return _touch.phase; }
  bool IsInProgress() const { return _active && _touch.IsInProgress(); }
  bool IsActive() const { return _active; }  // holds a finger this frame (in progress or just ended)

  void Assign(const Touch* touch);

 private:
  InputControl *_press, *_position, *_delta, *_startPosition;
  Touch _touch;
  bool _active = false;
};

class Touchscreen : public InputDevice {
 public:
  static constexpr int MaxTouches = 10;

  explicit Touchscreen(std::string name = "Touchscreen");
  static Touchscreen* Current();  // null when none is attached

  const TouchControl& PrimaryTouch() const { return _primary; }
  const std::vector<TouchControl>& Touches() const { return _slots; }
  // Every finger of this frame, ended ones included, in the order they went down.
  const std::vector<Touch>& ActiveTouches() const { return _touches; }

  // Frame start: drops the touches that ended last frame; the others become stationary.
  void Sample() override;
  // Applies one backend report. False when it must wait for the next frame: a finger that
  // went down this frame cannot also lift in it, or one that lifted go down again, without
  // losing an edge.
  bool Apply(int fingerId, TouchAction action, Vector2 position);

 private:
  void SyncControls();
  TouchControl MakeTouchControl(const std::string& prefix);

  std::vector<Touch> _touches;
  std::vector<TouchControl> _slots;
  TouchControl _primary;
};

}  // namespace Engine
