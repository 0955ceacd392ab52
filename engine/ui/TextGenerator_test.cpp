#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {
namespace {

// The fixed metric font: glyphs 0.5 x size wide, lines 1.25 x size apart, ascent = size.
class TextGeneratorTest : public ::testing::Test {
 protected:
  TextGenerationSettings Settings(float size = 10) {
    TextGenerationSettings s;
    s.fontSize = size;
    return s;
  }
  // Rebuilds each line's text from its runs. The vector is sized by lineCount, so a line without
  // runs shows up as an empty string, and a sprite adds nothing because its text is empty.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
    for (const TextRun& run : layout.runs) lines[static_cast<std::size_t>(run.line)] += Utf8::Encode(run.text);
    return lines;
  }
  // GoogleTest builds a new fixture for each test, so each one also gets its own Runtime.
  Runtime runtime;
};

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// At width 20, "one " fills the line exactly and "t" would reach 25, so the break falls after the
// space, which stays on the first line.
TEST_F(TextGeneratorTest, WrapsAtSpacesAndBreaksLongWords) {
  const WrapCase cases[] = {
      {"fits", "one two", 100, {"one two"}},
      {"wraps at the space", "one two", 20, {"one ", "two"}},
      {"explicit break", "a\nb", 100, {"a", "b"}},
      {"long word breaks by letters", "abcdefgh", 20, {"abcd", "efgh"}},
      {"keeps the next word whole", "ab cdefg", 30, {"ab ", "cdefg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A height of 100 has room for eight lines of 12.5, so truncation cannot hide a wrapping
    // result.
    const TextLayout layout = TextGenerator::Generate(c.text, Settings(), Rect{0, 0, c.width, 100});
    EXPECT_EQ(Lines(layout), c.lines);
  }
}

struct AlignCase {
  TextAnchor anchor;
  Vector2 firstRun;  // left end and baseline
};

TEST_F(TextGeneratorTest, PlacesTheBlockByAlignment) {
  // "abcd" at size 10 is 20 wide, one line 12.5 high, ascent 10, in a 100 x 50 rectangle.
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, {0, 40}},           {TextAnchor::UpperCenter, {40, 40}},
      {TextAnchor::UpperRight, {80, 40}},         {TextAnchor::MiddleCenter, {40, 50 - 18.75f - 10}},
      {TextAnchor::LowerRight, {80, 12.5f - 10}},
  };
  // For the middle row the free height is 50 - 12.5 = 37.5; half of it, 18.75, lies above the
  // line, so its top is at 31.25 and its baseline at 21.25.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextGenerationSettings s = Settings();
    s.alignment = c.anchor;
    const TextLayout layout = TextGenerator::Generate("abcd", s, Rect{0, 0, 100, 50});
    // An assertion rather than an expectation, because the lines below read the first run.
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_NEAR(layout.runs[0].position.x, c.firstRun.x, 1e-4f);
    EXPECT_NEAR(layout.runs[0].position.y, c.firstRun.y, 1e-4f);
  }
}

TEST_F(TextGeneratorTest, TruncatesLinesThatDoNotFitUnlessOverflowing) {
  TextGenerationSettings s = Settings();
  // Two lines take 25 of the 30 px; a third would need 37.5.
  const TextLayout truncated = TextGenerator::Generate("a\nb\nc", s, Rect{0, 0, 100, 30});
  EXPECT_EQ(Lines(truncated), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(truncated.truncated);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(TextGenerator::Generate("a\nb\nc", s, Rect{0, 0, 100, 30}).lineCount, 3);
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
  // The base size of 14 differs from both expected results, so neither can come from the search
  // being skipped.
  TextGenerationSettings s = Settings(14);
  s.resizeTextForBestFit = true;
  s.resizeTextMinSize = 4;
  s.resizeTextMaxSize = 40;
  // Ten letters on one line in 100 x 100: width 10 * 0.5 * size <= 100 gives size 20.
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  // The search tries 22 (110 wide, too wide), then 12, 17, 19 and 20, which fit, and last 21
  // (105), which does not.
  EXPECT_EQ(TextGenerator::Generate("abcdefghij", s, Rect{0, 0, 100, 100}).fontSizeUsed, 20);
  // Nothing fits below the minimum: the minimum is used.
  EXPECT_EQ(TextGenerator::Generate("abcdefghijabcdefghij", s, Rect{0, 0, 10, 100}).fontSizeUsed, 4);
}

TEST_F(TextGeneratorTest, StyledRunsAndInlineSpritesAdvanceTheLine) {
  const TextLayout layout = TextGenerator::Generate("ab<size=20>c</size><sprite name=\"Coins\">d", Settings(),
                                                    Rect{0, 0, 200, 100});
  // The four runs are "ab", "c", the sprite and "d": the size change and the sprite each force a
  // new one.
  ASSERT_EQ(layout.runs.size(), 4u);
  EXPECT_EQ(layout.runs[1].size, 20);
  EXPECT_EQ(layout.runs[2].sprite, "Coins");
  EXPECT_FLOAT_EQ(layout.runs[2].position.x, 10 + 10);  // after "ab" (2 x 5) and "c" (10)
  EXPECT_FLOAT_EQ(layout.runs[3].position.x, 20 + 10);  // the sprite is one size (10) wide
  // The tallest run sets the line: ascent 20 below the top.
  EXPECT_FLOAT_EQ(layout.runs[0].position.y, 100 - 20);
}

TEST_F(TextGeneratorTest, PreferredSizes) {
  const TextGenerationSettings s = Settings();
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("abcd\nab", s), 20);
  // "abc " is exactly 20 wide and "d" would reach 25, so "def" goes to a second line.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("abc def", s, 20), 2 * 12.5f);
}

}  // namespace
}  // namespace Engine::UI
