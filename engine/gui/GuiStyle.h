#pragma once
// GuiStyle: how an immediate-mode widget draws its text. Overlays copy a style of the
// skin (GuiSkin::Button(), GuiSkin::Label()) and change the font size, as they size their
// text from the screen.
#include "engine/core/MathTypes.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter };

struct GuiStyle {
  static constexpr int DefaultFontSize = 13;   // px: the built-in overlay font's size
  static constexpr float LineSpacing = 1.15f;  // line advance per px of font size

  int fontSize = DefaultFontSize;  // 0 or less: the default size
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : DefaultFontSize; }
  // Pixels from one line of text to the next.
  float LineHeight() const;
  // Scale of the built-in font that gives this size.
  float FontScale() const { return static_cast<float>(EffectiveFontSize()) / DefaultFontSize; }
};

class GuiSkin {
 public:
  static GuiStyle Button();  // centred text
  static GuiStyle Label();   // upper-left, wrapped text
};

}  // namespace Engine
