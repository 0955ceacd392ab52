#pragma once
// Mouse: buttons "leftButton", "rightButton", "middleButton"; "position" in screen pixels
// (origin at the bottom-left corner, y up); "delta" the movement and "scroll" the wheel of
// this frame.
#include "engine/input/InputDevice.h"

namespace Engine {

class Mouse : public InputDevice {
 public:
  static constexpr int ButtonCount = 3;

  explicit Mouse(std::string name = "Mouse");
  static Mouse* Current();  // null when none is attached

  InputControl& Button(int index) const { return *_buttons[index]; }  // 0 left, 1 right, 2 middle
  InputControl& LeftButton() const { return *_buttons[0]; }
  InputControl& RightButton() const { return *_buttons[1]; }
  InputControl& MiddleButton() const { return *_buttons[2]; }
  InputControl& Position() const { return *_position; }
  InputControl& Delta() const { return *_delta; }
  InputControl& Scroll() const { return *_scroll; }

  // Delta and scroll are per frame: they restart from zero at every sample.
  void Sample() override;

 private:
  InputControl* _buttons[ButtonCount] = {};
  InputControl* _position = nullptr;
  InputControl* _delta = nullptr;
  InputControl* _scroll = nullptr;
};

}  // namespace Engine
