#pragma once
// UIInputSource: where the event system's input module reads pointers, text and keys. The
// input module of the engine feeds one from its devices; ScriptedUIInput is the one tests
// and automation steps drive. Sample() is called once per frame before anything is read.
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine::UI {

// Pointer ids: the mouse's buttons are -1 (left), -2 (right), -3 (middle) at one position;
// touches use their finger id (0 and up). A pointer that is no longer listed has gone away
// (a lifted finger); a listed pointer that is not pressed hovers.
struct PointerSample {
  int pointerId = -1;
  Vector2 position{0, 0};
  bool pressed = false;
  Vector2 scroll{0, 0};  // wheel movement this frame
};

enum class UIKey { Submit, Cancel, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };

class UIInputSource {
 public:
  virtual ~UIInputSource() = default;
  virtual void Sample() = 0;
  virtual const std::vector<PointerSample>& Pointers() const = 0;
  virtual const std::string& TypedText() const = 0;  // UTF-8 typed this frame
  virtual bool KeyDown(UIKey key) const = 0;         // went down this frame
};

}  // namespace Engine::UI
