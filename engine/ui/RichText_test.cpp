/*
 * Checks the markup parser and the UTF-8 conversion under it. A table of markup cases is run
 * through Parse and compared span by span, with Describe turning each span into one printable
 * string; separate tests cover colours, the literal mode and malformed bytes.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace Engine::UI {
namespace {

// `texts`, `bold` and `sizes` run in parallel, one entry per expected span. They must be equally
// long, because only `texts` is checked against the span count before all three are indexed.
struct ParseCase {
  const char* name;
  const char* markup;
  std::vector<std::string> texts;  // span texts, "[sprite:NAME]" for sprites
  std::vector<bool> bold;
  std::vector<float> sizes;
};

std::string Describe(const TextSpan& s) {
  return s.sprite.empty() ? Utf8::Encode(s.text) : "[sprite:" + s.sprite + "]";
}

TEST(RichTextTest, SplitsMarkupIntoStyledSpans) {
  const ParseCase cases[] = {
      {"plain", "Hello", {"Hello"}, {false}, {14}},
      {"bold word", "a <b>bold</b> b", {"a ", "bold", " b"}, {false, true, false}, {14, 14, 14}},
      {"nested size in bold", "<b>x<size=30>y</size></b>", {"x", "y"}, {true, true}, {14, 30}},
      {"inline sprite with quoted name",
       "100 <sprite name=\"Coins\">",
       {"100 ", "[sprite:Coins]"},
       {false, false},
       {14, 14}},
      {"sprite by short form", "<sprite=\"Gems\">!", {"[sprite:Gems]", "!"}, {false, false}, {14, 14}},
      {"unknown tag stays literal", "<blink>x</blink>", {"<blink>x</blink>"}, {false}, {14}},
      {"closing without opening stays literal", "a</b>", {"a</b>"}, {false}, {14}},
      {"unterminated tag stays literal", "1 < 2 <b", {"1 < 2 <b"}, {false}, {14}},
      {"bad size stays literal", "<size=-3>x", {"<size=-3>x"}, {false}, {14}},
      {"open tag runs to the end", "<b>all", {"all"}, {true}, {14}},
      {"Cyrillic text", "<b>Привет</b>", {"Привет"}, {true}, {14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto spans = RichText::Parse(c.markup, true, Color::White(), 14, FontStyle::Normal);
    // ASSERT, not EXPECT, because the loop below would index past the expected values if the
    // counts differed.
    ASSERT_EQ(spans.size(), c.texts.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(Describe(spans[i]), c.texts[i]);
      EXPECT_EQ(spans[i].bold, c.bold[i]);
      EXPECT_EQ(spans[i].size, c.sizes[i]);
    }
  }
}

TEST(RichTextTest, ColoursByHexAndName) {
  const auto spans = RichText::Parse("<color=#FF000080>r</color><color=yellow>y</color><color=nope>n", true,
                                     Color::White(), 14, FontStyle::Normal);
  ASSERT_EQ(spans.size(), 3u);
  // The last hex pair is alpha: 0x80 is 128 of 255.
  EXPECT_EQ(spans[0].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(spans[1].color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(Utf8::Encode(spans[2].text), "<color=nope>n");
}

TEST(RichTextTest, WithoutRichTextEverythingIsLiteral) {
  EXPECT_EQ(RichText::Strip("<b>x</b>", false), "<b>x</b>");
  // The sprite adds nothing, but the space before it belongs to the text and stays.
  EXPECT_EQ(RichText::Strip("<b>x</b> <sprite name=\"A\">y"), "x y");
}

TEST(Utf8Test, MalformedBytesDecodeAsReplacementOneByteAtATime) {
  // The literals are split so that "b" is not read as another hex digit of \xC3. The lone lead
  // byte gives one replacement, the cut-off E2 82 two and the overlong C0 AF two, while the
  // four-byte sequence decodes to U+1F600.
  const std::string bad = std::string("a") + "\xC3" + "b" + "\xE2\x82" + "\xF0\x9F\x98\x80" + "\xC0\xAF";
  const std::u32string decoded = Utf8::Decode(bad);
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD, 0x1F600, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(Utf8::Encode(U"Ёж😀"), "Ёж😀");
}

}  // namespace
}  // namespace Engine::UI
