#pragma once
// Font: the glyph metrics text layout needs. The base class is a fixed metric model (every
// glyph half the font size wide, lines 1.25 sizes apart), which keeps headless layout exact
// and predictable; the render module's font with a real glyph atlas overrides the metrics
// and can become the default.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine::UI {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font : public Object {
 public:
  explicit Font(std::string name = "FixedMetrics") : Object(std::move(name)) {}

  // Horizontal advance of a code point at a pixel size.
  virtual float Advance(char32_t codepoint, float size, FontStyle style) const;
  virtual float LineHeight(float size) const { return size * 1.25f; }
  virtual float Ascent(float size) const { return size; }
  virtual bool HasGlyph(char32_t) const { return true; }

  // Used by texts without a font of their own.
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);
};

}  // namespace Engine::UI
