#pragma once
// Font: a TrueType face baked into a glyph atlas (stb_truetype) at kBakeSize pixels, then
// scaled to any text size. The atlas holds Latin with Latin-1, general punctuation and
// Cyrillic, so Russian texts draw. A codepoint the atlas lacks draws as the replacement
// glyph, the face's U+FFFD or, when the face has none, a drawn box: missing text stays
// visible and keeps its width. Text is UTF-8; malformed bytes draw as '?' rather than failing.
//
// Default(bold) is DejaVu Sans (or its bold face) from data/fonts, else from the system's
// fonts-dejavu-core folder. Fonts work headless: layout and measuring need no window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"

namespace Engine {

struct GlyphQuad {
  Rect position;  // pixels at the asked size, from the pen's origin on the baseline, y up
  Rect uv;        // in the atlas
};

class Font {
 public:
  static constexpr float kBakeSize = 40.0f;  // px: sharp enough from 10 to 60 px on screen
  static constexpr int kAtlasSize = 1024;

  // Null, with a logged error, when the file is missing or not a font.
  static std::shared_ptr<Font> LoadFile(const std::string& path);
  static std::shared_ptr<Font> Default(bool bold = false);

  // Decodes UTF-8 into codepoints (malformed sequences become '?').
  static std::vector<char32_t> DecodeUtf8(std::string_view text);

  // Width of one line and the line height at a size in pixels.
  float Advance(char32_t codepoint, float size) const;
  Vector2 Measure(std::string_view utf8, float size) const;
  float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * size / kBakeSize; }
  float Ascent(float size) const { return _ascent * size / kBakeSize; }
  // The quad of a glyph at the pen, advancing it; false for glyphs with nothing to draw.
  bool Glyph(char32_t codepoint, float size, float& penX, GlyphQuad& out) const;
  // White glyphs in the alpha channel.
  const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

 private:
  struct GlyphInfo {
    float x0, y0, x1, y1;            // atlas pixels
    float xoff, yoff, xoff2, yoff2;  // offsets from the pen at the bake size, y down
    float advance;
  };
  const GlyphInfo* Find(char32_t codepoint) const;
  static constexpr char32_t kReplacement = 0xFFFD;  // always in _glyphs once loaded

  std::unordered_map<char32_t, GlyphInfo> _glyphs;
  std::shared_ptr<Texture2D> _atlas;
  float _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace Engine
