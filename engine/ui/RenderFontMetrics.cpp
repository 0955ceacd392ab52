/*
 * Measures text with a regular and a bold render font, using the regular one when no bold is
 * given.
 */
#include "engine/ui/RenderFontMetrics.h"

namespace Engine::UI {

// The fallback reads the member _regular, not the moved-from parameter, so _regular must stay
// declared before _bold.
RenderFontMetrics::RenderFontMetrics(std::shared_ptr<Engine::Font> regular, std::shared_ptr<Engine::Font> bold)
    : Font("RenderFont"), _regular(std::move(regular)), _bold(bold ? std::move(bold) : _regular) {}

float RenderFontMetrics::Advance(char32_t codepoint, float size, FontStyle style) const {
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  return (bold ? _bold : _regular)->Advance(codepoint, size);
}

}  // namespace Engine::UI
