#pragma once
// DeviceInputSource: the UI input source over the engine's input devices (the window's
// events and the scripted device of scenarios alike). Fingers on the touchscreen are
// pointers by finger id; while any finger is down or just lifted, the mouse is not read, so
// a backend that also reports touches as mouse events does not press twice. The mouse
// appears as pointers -1 / -2 / -3 once it has moved or pressed. Typed text is the frame's
// input string; Return / keypad Enter submit, Escape cancels.
#include <string>
#include <vector>

#include "engine/ui/UIInputSource.h"

namespace Engine::UI {

class DeviceInputSource final : public UIInputSource {
 public:
  void Sample() override;
  const std::vector<PointerSample>& Pointers() const override { return _pointers; }
  const std::string& TypedText() const override { return _typed; }
  bool KeyDown(UIKey key) const override;

 private:
  std::vector<PointerSample> _pointers;
  std::string _typed;
  std::vector<UIKey> _keys;
  bool _mouseSeen = false;
};

}  // namespace Engine::UI
