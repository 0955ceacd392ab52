/*
 * Supplies fixed advances for headless text layout and a shared default font, built on first use.
 */
#include "engine/ui/Font.h"

#include "engine/core/Runtime.h"

namespace Engine::UI {

float Font::Advance(char32_t codepoint, float size, FontStyle) const {
  if (codepoint == U'\n' || codepoint == U'\r' || codepoint == 0x200B) return 0;
  if (codepoint == U'\t') return size * 2.0f;
  return size * 0.5f;
}

namespace {
std::shared_ptr<Font>& DefaultSlot() {
  static std::shared_ptr<Font> font;
  // The static initialiser registers the hook once; after the hook empties the slot, the next
  // Default() call builds a fresh font.
  static const bool resetRegistered = [] {
    Runtime::AddResetHook([] { DefaultSlot().reset(); });
    return true;
  }();
  (void)resetRegistered;
  return font;
}
}  // namespace

std::shared_ptr<Font> Font::Default() {
  auto& slot = DefaultSlot();
  if (!slot) slot = std::make_shared<Font>();
  return slot;
}

void Font::SetDefault(std::shared_ptr<Font> font) { DefaultSlot() = std::move(font); }

}  // namespace Engine::UI
