#include "engine/render/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#ifndef TC_SYSTEM_FONT_DIR
#define TC_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace Engine {
namespace {

struct CodepointRange {
  int first, count;
};
constexpr CodepointRange kRanges[] = {
    {0x20, 0x5F},    // ASCII
    {0xA0, 0x60},    // Latin-1
    {0x400, 0x100},  // Cyrillic
    {0x2010, 0x20},  // dashes, quotes, ellipsis
    {0x20AC, 1},     // euro sign
    {0xFFFD, 1},     // the replacement glyph of codepoints outside these ranges
};

// The replacement box of a face without U+FFFD, in bake-size pixels.
constexpr int kBoxWidth = 20;
constexpr int kBoxStroke = 2;
constexpr float kBoxBearing = 2.0f;

// Outlines a w x h box at (x, y) of the coverage bitmap (rows top-down).
void DrawBox(std::vector<unsigned char>& alpha, int x, int y, int w, int h) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const bool edge = row < kBoxStroke || row >= h - kBoxStroke || col < kBoxStroke || col >= w - kBoxStroke;
      if (edge) alpha[static_cast<std::size_t>(y + row) * Font::kAtlasSize + (x + col)] = 255;
    }
}

// A black lenticular bracket filling a w x h cell: a bar on the outer side whose inner edge
// curves out to horns at the top and the bottom. Opening brackets have the bar on the left.
void DrawLenticularBracket(std::vector<unsigned char>& alpha, int x, int y, int w, int h, bool opening) {
  for (int row = 0; row < h; ++row) {
    const float t = 2.0f * (static_cast<float>(row) + 0.5f) / static_cast<float>(h) - 1.0f;  // -1 top, 1 bottom
    const int filled = static_cast<int>(std::lround(static_cast<float>(w) * (0.35f + 0.65f * t * t * t * t)));
    for (int col = 0; col < filled; ++col) {
      const int at = opening ? col : w - 1 - col;
      alpha[static_cast<std::size_t>(y + row) * Font::kAtlasSize + (x + at)] = 255;
    }
  }
}

// Brackets the log console's headings use and the shipped face lacks, drawn instead of boxes.
constexpr struct {
  char32_t codepoint;
  bool opening;
} kDrawnBrackets[] = {{0x3010, true}, {0x3011, false}};
constexpr int kBracketWidth = 9;
constexpr float kBracketBearing = 3.0f;

struct FontCache : RuntimeSystem {
  std::shared_ptr<Font> regular, bold;
  bool triedRegular = false, triedBold = false;
};

}  // namespace

std::vector<char32_t> Font::DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      else cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are as malformed as a bad continuation byte.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    out.push_back(valid ? cp : U'?');
    i += valid ? length : 1;
  }
  return out;
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Font file not found: " + path);
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (data.empty() || stbtt_GetNumberOfFonts(data.data()) <= 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Error("Not a TrueType font: " + path);
    return nullptr;
  }
  auto font = std::shared_ptr<Font>(new Font());
  std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    Log::Error("Font atlas could not be made for " + path);
    return nullptr;
  }
  stbtt_PackSetOversampling(&pack, 1, 1);
  for (const CodepointRange& range : kRanges) {
    std::vector<stbtt_packedchar> chars(range.count);
    stbtt_PackFontRange(&pack, data.data(), 0, kBakeSize, range.first, range.count, chars.data());
    for (int k = 0; k < range.count; ++k) {
      const stbtt_packedchar& p = chars[k];
      if (p.x1 == 0 && p.xadvance == 0) continue;  // not in the face
      font->_glyphs[static_cast<char32_t>(range.first + k)] = {float(p.x0), float(p.y0), float(p.x1),
                                                               float(p.y1), p.xoff,      p.yoff,
                                                               p.xoff2,     p.yoff2,     p.xadvance};
    }
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  font->_ascent = ascent * scale;
  font->_descent = descent * scale;
  font->_lineGap = gap * scale;
  // A glyph drawn here: a w x h cell in the atlas whose bottom lies `below` pixels under the
  // baseline; left out when the atlas is full.
  auto packDrawn = [&](char32_t codepoint, int w, int h, int below, float bearing, auto draw) {
    stbrp_rect cell{};
    cell.w = w + 1;  // a pixel of padding, as the glyphs have
    cell.h = h + 1;
    stbtt_PackFontRangesPackRects(&pack, &cell, 1);
    if (!cell.was_packed) return;
    draw(cell.x, cell.y);
    font->_glyphs[codepoint] = {float(cell.x),    float(cell.y), float(cell.x + w), float(cell.y + h), bearing,
                                float(below - h), bearing + w,   float(below),      w + 2 * bearing};
  };
  if (!font->_glyphs.count(kReplacement)) {
    // A box as tall as the capitals stands in for the face's missing replacement glyph.
    const int h = std::max(kBoxStroke * 2 + 1, static_cast<int>(font->_ascent * 0.75f));
    packDrawn(kReplacement, kBoxWidth, h, 0, kBoxBearing, [&](int x, int y) { DrawBox(alpha, x, y, kBoxWidth, h); });
  }
  for (const auto& bracket : kDrawnBrackets) {
    if (font->_glyphs.count(bracket.codepoint)) continue;
    // From the capitals' top to a little under the baseline, as round brackets reach.
    const int below = static_cast<int>(-font->_descent * 0.6f);
    const int h = static_cast<int>(font->_ascent * 0.8f) + below;
    packDrawn(bracket.codepoint, kBracketWidth, h, below, kBracketBearing,
              [&](int x, int y) { DrawLenticularBracket(alpha, x, y, kBracketWidth, h, bracket.opening); });
  }
  stbtt_PackEnd(&pack);

  // The atlas is white with coverage in alpha; its row 0 is the image's bottom row.
  font->_atlas = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, "Font Atlas");
  auto& rgba = font->_atlas->MutableRgba();
  for (int y = 0; y < kAtlasSize; ++y)
    for (int x = 0; x < kAtlasSize; ++x) {
      std::size_t dst = (static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize + x) * 4;
      rgba[dst] = rgba[dst + 1] = rgba[dst + 2] = 255;
      rgba[dst + 3] = alpha[static_cast<std::size_t>(y) * kAtlasSize + x];
    }
  font->_atlas->Apply();
  return font;
}

std::shared_ptr<Font> Font::Default(bool bold) {
  FontCache& cache = Runtime::Current().GetSystem<FontCache>();
  auto& slot = bold ? cache.bold : cache.regular;
  bool& tried = bold ? cache.triedBold : cache.triedRegular;
  if (slot || tried) return slot;
  tried = true;
  const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  namespace fs = std::filesystem;
  const fs::path candidates[] = {fs::path(Application::DataPath()) / "fonts" / file,
                                 fs::path(TC_SYSTEM_FONT_DIR) / file};
  for (const fs::path& candidate : candidates)
    if (fs::exists(candidate)) return slot = LoadFile(candidate.string());
  Log::Error("Font " + file + " not found in data/fonts or " TC_SYSTEM_FONT_DIR " (install fonts-dejavu-core)");
  return nullptr;
}

const Font::GlyphInfo* Font::Find(char32_t codepoint) const {
  if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return &it->second;
  if (auto it = _glyphs.find(kReplacement); it != _glyphs.end()) return &it->second;
  return nullptr;
}

float Font::Advance(char32_t codepoint, float size) const {
  const GlyphInfo* g = Find(codepoint);
  return g ? g->advance * size / kBakeSize : 0.0f;
}

Vector2 Font::Measure(std::string_view utf8, float size) const {
  float width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) width += Advance(cp, size);
  return {width, LineHeight(size)};
}

bool Font::Glyph(char32_t codepoint, float size, float& penX, GlyphQuad& out) const {
  const GlyphInfo* g = Find(codepoint);
  if (!g) return false;
  const float s = size / kBakeSize;
  const float x = penX;
  penX += g->advance * s;
  if (g->x1 <= g->x0 || g->y1 <= g->y0) return false;  // a space
  // The pack places y down from the top of the atlas; we use y up on both sides.
  out.position = {x + g->xoff * s, -g->yoff2 * s, (g->xoff2 - g->xoff) * s, (g->yoff2 - g->yoff) * s};
  const float a = float(kAtlasSize);
  out.uv = {g->x0 / a, 1.0f - g->y1 / a, (g->x1 - g->x0) / a, (g->y1 - g->y0) / a};
  return true;
}

}  // namespace Engine
