#pragma once
// TextGenerator: lays styled text out in a rectangle with a font's metrics: word wrapping
// (a word longer than the line breaks between letters), explicit line breaks, the nine
// alignments, vertical truncation and best fit (the largest whole size from min to max at
// which the text fits). Runs come out in the rectangle's local space, each at its left end
// on its baseline, for the painter.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
  std::shared_ptr<Font> font;  // null: Font::Default()
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();
  bool richText = true;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
};

struct TextRun {
  std::u32string text;  // empty for an inline sprite
  std::string sprite;
  Vector2 position;  // left end on the baseline, local to the rectangle's space
  float width = 0;
  float size = 0;
  Color color;
  bool bold = false;
  bool italic = false;
  int line = 0;
};

struct TextLayout {
  std::vector<TextRun> runs;
  int lineCount = 0;       // lines shown
  float fontSizeUsed = 0;  // the base size after best fit
  float width = 0;         // widest shown line
  float height = 0;        // shown lines
  bool truncated = false;  // lines were dropped
};

class TextGenerator {
 public:
  static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings, Rect rect);
  // Width with no wrapping, and height when wrapped to `width` (no truncation).
  static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings, float width);
};

}  // namespace Engine::UI
