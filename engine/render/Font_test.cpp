#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

constexpr char32_t kCjk = 0x4E2D;  // outside the atlas of every face here
constexpr float kSize = 20.0f;

struct Drawn {
  bool visible = false;
  float advance = 0;
  GlyphQuad quad{};
};

Drawn Draw(const Font& font, char32_t codepoint) {
  Drawn d;
  float pen = 0;
  d.visible = font.Glyph(codepoint, kSize, pen, d.quad);
  d.advance = pen;
  return d;
}

bool SameUv(const GlyphQuad& a, const GlyphQuad& b) { return a.uv == b.uv; }

// The largest coverage inside the glyph's atlas rectangle.
int MaxCoverage(const Font& font, const GlyphQuad& quad) {
  const auto& rgba = font.Atlas()->Rgba();
  const int n = Font::kAtlasSize;
  int best = 0;
  for (int y = int(quad.uv.y * n); y < int((quad.uv.y + quad.uv.height) * n); ++y)
    for (int x = int(quad.uv.x * n); x < int((quad.uv.x + quad.uv.width) * n); ++x)
      best = std::max(best, int(rgba[(static_cast<std::size_t>(y) * n + x) * 4 + 3]));
  return best;
}

}  // namespace

TEST(Font, ACodepointOutsideTheAtlasDrawsTheFacesReplacementGlyph) {
  Runtime runtime;
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  const Drawn missing = Draw(*font, kCjk);
  ASSERT_TRUE(missing.visible);
  EXPECT_GT(missing.advance, 0.0f);
  EXPECT_GT(missing.quad.position.width, 0.0f);
  EXPECT_GT(missing.quad.position.height, 0.0f);
  EXPECT_TRUE(SameUv(missing.quad, Draw(*font, 0xFFFD).quad));  // DejaVu Sans has U+FFFD
  EXPECT_FALSE(SameUv(missing.quad, Draw(*font, U'?').quad));   // not a question mark: that is text
  EXPECT_GT(font->Measure("a\u4E2Db", kSize).x, font->Measure("ab", kSize).x);
}

TEST(Font, AFaceWithoutAReplacementGlyphDrawsABox) {
  // DejaVu's math face has no U+FFFD.
  const std::filesystem::path face = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
  if (!std::filesystem::exists(face)) GTEST_SKIP() << face << " is not installed";
  Runtime runtime;
  auto font = Font::LoadFile(face.string());
  ASSERT_NE(font, nullptr);
  const Drawn missing = Draw(*font, kCjk);
  ASSERT_TRUE(missing.visible);
  EXPECT_GT(missing.advance, missing.quad.position.width);  // the box keeps a bearing each side
  EXPECT_GT(missing.quad.position.height, 0.0f);
  EXPECT_TRUE(SameUv(missing.quad, Draw(*font, 0xFFFD).quad));
  EXPECT_FALSE(SameUv(missing.quad, Draw(*font, U'?').quad));
  EXPECT_EQ(MaxCoverage(*font, missing.quad), 255);  // its outline is drawn in the atlas
  GlyphQuad centre = missing.quad;                   // and its inside is left empty
  centre.uv = {centre.uv.x + centre.uv.width / 2, centre.uv.y + centre.uv.height / 2, 1.0f / Font::kAtlasSize,
               1.0f / Font::kAtlasSize};
  EXPECT_EQ(MaxCoverage(*font, centre), 0);
}

// The log console's headings use lenticular brackets, which DejaVu lacks: they are drawn, each
// with its bar on its own outer side, and not shown as the replacement glyph.
TEST(Font, LenticularBracketsAreDrawnWithTheirBarOutside) {
  Runtime runtime;
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  const GlyphQuad replacement = Draw(*font, 0xFFFD).quad;
  // clang-format off
  const struct { char32_t codepoint; bool barOnLeft; } cases[] = {{0x3010, true}, {0x3011, false}};
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.codepoint));
    const Drawn bracket = Draw(*font, c.codepoint);
    ASSERT_TRUE(bracket.visible);
    EXPECT_FALSE(SameUv(bracket.quad, replacement));
    EXPECT_GT(bracket.quad.position.height, Draw(*font, U'H').quad.position.height * 0.9f);
    EXPECT_LT(bracket.quad.position.y, 0.0f);  // reaches under the baseline
    // A one-texel column at the middle row, at the left and at the right edge of the glyph.
    const float texel = 1.0f / Font::kAtlasSize;
    GlyphQuad left = bracket.quad, right = bracket.quad;
    left.uv = {bracket.quad.uv.x, bracket.quad.uv.y + bracket.quad.uv.height / 2, texel, texel};
    right.uv = {bracket.quad.uv.x + bracket.quad.uv.width - texel, left.uv.y, texel, texel};
    EXPECT_EQ(MaxCoverage(*font, left), c.barOnLeft ? 255 : 0);
    EXPECT_EQ(MaxCoverage(*font, right), c.barOnLeft ? 0 : 255);
  }
  EXPECT_EQ(font->Measure("\u3010LOG\u3011", kSize).x, font->Measure("LOG", kSize).x + 2 * Draw(*font, 0x3010).advance);
}
