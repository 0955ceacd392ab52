#pragma once
// Gui: the immediate-mode widgets of the debug overlays, called from a GuiSystem handler.
// Rectangles are screen pixels with the origin at the top-left corner and y down, as the
// overlays lay themselves out; inside a scroll view they are relative to its content.
// Widgets keep their state (a held button, a dragged slider) by being drawn in the same
// order every frame. Called outside a GUI pass they draw nothing and report no click.
#include <string_view>

#include "engine/core/MathTypes.h"
#include "engine/gui/GuiStyle.h"

namespace Engine {

class Gui {
 public:
  static void Label(Rect position, std::string_view text, const GuiStyle& style = GuiSkin::Label());
  // True in the frame the button is released over itself after being pressed on it.
  static bool Button(Rect position, std::string_view text, const GuiStyle& style = GuiSkin::Button());
  // A click target that draws nothing.
  static bool InvisibleButton(Rect position);
  // A button that shows `text` and returns the flipped value when clicked.
  static bool ToggleButton(Rect position, bool value, std::string_view text, const GuiStyle& style = GuiSkin::Button());
  // The new value, clamped into left..right, as the thumb is dragged or the bar clicked.
  static float HorizontalSlider(Rect position, float value, float left, float right);
  // A scrolled region at `position` showing `content`; returns the scroll position after
  // this frame's wheel and scrollbar input. Pair each with EndScrollView().
  static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect content);
  static void EndScrollView();
};

}  // namespace Engine
