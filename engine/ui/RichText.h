#pragma once
// RichText: splits marked-up text into styled spans.
//   <b>..</b>  <i>..</i>  <color=#RRGGBB[AA] | name>..</color>  <size=N>..</size>
//   <sprite name="Coins">  (also <sprite="Coins"> and <sprite=3>): an inline sprite
// Tags nest; an unknown tag, a malformed one or a closing tag without its opening is kept
// as literal text, and tags left open run to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Font.h"

namespace Engine::UI {

struct TextSpan {
  std::u32string text;  // empty for an inline sprite
  std::string sprite;   // the inline sprite's name (or index as text)
  bool bold = false;
  bool italic = false;
  Color color = Color::White();
  float size = 14.0f;
  bool operator==(const TextSpan&) const = default;
};

class RichText {
 public:
  static std::vector<TextSpan> Parse(std::string_view text, bool richText, Color color, float size, FontStyle style);
  // The text as the reader sees it: tags removed, each inline sprite as nothing.
  static std::string Strip(std::string_view text, bool richText = true);
  static bool ParseColorName(std::string_view value, Color& out);
};

}  // namespace Engine::UI
