/*
 * Rounds line spacing to whole pixels, so 13 px gives 15, and builds the skin's styles.
 */
#include "engine/gui/GuiStyle.h"

#include <cmath>

namespace Engine {

float GuiStyle::LineHeight() const { return std::round(EffectiveFontSize() * LineSpacing); }

GuiStyle GuiSkin::Button() { return GuiStyle{.alignment = TextAnchor::MiddleCenter}; }
GuiStyle GuiSkin::Label() { return GuiStyle{.wordWrap = true}; }

}  // namespace Engine
