/*
 * Turns marked-up UTF-8 text into a flat list of styled spans in one left-to-right pass. Parse
 * hands the inside of a <...> to ReadTag; a tag that is understood and can apply changes the
 * running style, and the remaining bytes collect as literal text. The style is a counter each for
 * bold and italic and a stack each for colour and size, and a span copies whatever is in force
 * when its text is flushed. Text must therefore be flushed before a tag changes the style. Strip
 * runs the same pass, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {

// The cast to unsigned char matters because std::tolower is undefined for the negative values a
// plain char can give for UTF-8 bytes.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Removes one pair of matching quotes. A lone quote or a mismatched pair stays, since both ends
// must be the same character and there must be two of them.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Only the field that belongs to `kind` is filled in, and closing tags carry no value.
struct Tag {
  enum Kind { Bold, Italic, ColorTag, Size, Sprite } kind;
  bool closing = false;
  Color color;
  float size = 0;
  std::string sprite;
};

// Accepts a number only if it uses up the whole text and lies above 0 and up to 1000: "30" gives
// 30, "30px" gives nullopt. Writing the test as !(value > 0) also turns NaN away.
std::optional<float> ParseNumber(std::string_view v) {
  float value = 0;
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (error != std::errc() || end != v.data() + v.size() || !(value > 0) || value > 1000) return std::nullopt;
  return value;
}

// Reads the inside of <...>; nullopt when it is not a supported tag.
std::optional<Tag> ReadTag(std::string_view body) {
  Tag tag{};
  // A closing name must match exactly. Sprites have no closing form, so </sprite> is refused here.
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    const std::string name = Lower(body.substr(1));
    if (name == "b") tag.kind = Tag::Bold;
    else if (name == "i") tag.kind = Tag::Italic;
    else if (name == "color") tag.kind = Tag::ColorTag;
    else if (name == "size") tag.kind = Tag::Size;
    else return std::nullopt;
    return tag;
  }
  // The lowered copy serves for matching only. Values are cut from `body`, so a sprite name keeps
  // its case; the offsets agree because Lower keeps the length.
  const std::string lower = Lower(body);
  if (lower == "b") {
    tag.kind = Tag::Bold;
    return tag;
  }
  if (lower == "i") {
    tag.kind = Tag::Italic;
    return tag;
  }
  if (lower.starts_with("color=")) {
    tag.kind = Tag::ColorTag;
    const std::string value(Unquote(body.substr(6)));
    if (ParseColorText(value, tag.color) || RichText::ParseColorName(value, tag.color)) return tag;
    return std::nullopt;
  }
  if (lower.starts_with("size=")) {
    tag.kind = Tag::Size;
    auto size = ParseNumber(Unquote(body.substr(5)));
    if (!size) return std::nullopt;
    tag.size = *size;
    return tag;
  }
  if (lower.starts_with("sprite")) {
    tag.kind = Tag::Sprite;
    std::string_view rest = body.substr(6);
    if (rest.starts_with('=')) {
      tag.sprite = std::string(Unquote(rest.substr(1)));
    } else {
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      // Five is the length of "name=", which the substr below skips.
      if (!Lower(rest).starts_with("name=")) return std::nullopt;
      tag.sprite = std::string(Unquote(rest.substr(5)));
    }
    // An empty name has to be refused because an empty `sprite` is what marks a span as text.
    if (tag.sprite.empty()) return std::nullopt;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

// Matches without regard to case and writes `out` only when a name is found.
bool RichText::ParseColorName(std::string_view value, Color& out) {
  static const std::pair<const char*, Color> names[] = {{"black", {0, 0, 0, 1}},
                                                        {"white", {1, 1, 1, 1}},
                                                        {"red", {1, 0, 0, 1}},
                                                        {"green", {0, 0.5f, 0, 1}},
                                                        {"lime", {0, 1, 0, 1}},
                                                        {"blue", {0, 0, 1, 1}},
                                                        {"yellow", {1, 1, 0, 1}},
                                                        {"cyan", {0, 1, 1, 1}},
                                                        {"aqua", {0, 1, 1, 1}},
                                                        {"magenta", {1, 0, 1, 1}},
                                                        {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                        {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                                        {"orange", {1, 0.647f, 0, 1}},
                                                        {"purple", {0.5f, 0, 0.5f, 1}},
                                                        {"brown", {0.647f, 0.165f, 0.165f, 1}},
                                                        {"navy", {0, 0, 0.5f, 1}},
                                                        {"teal", {0, 0.5f, 0.5f, 1}},
                                                        {"olive", {0.5f, 0.5f, 0, 1}},
                                                        {"maroon", {0.5f, 0, 0, 1}},
                                                        {"silver", {0.75f, 0.75f, 0.75f, 1}}};
  const std::string lower = Lower(value);
  for (const auto& [name, color] : names)
    if (lower == name) {
      out = color;
      return true;
    }
  return false;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, bool richText, Color color, float size, FontStyle style) {
  std::vector<TextSpan> spans;
  int bold = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ? 1 : 0;
  int italic = (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) ? 1 : 0;
  // The caller's own style is the floor for closing tags: in a label that is bold to begin with,
  // </b> stays literal unless a <b> came before it.
  const int baseBold = bold, baseItalic = italic;
  // The bottom entry of each stack is the caller's value. Closing tags need more than one entry to
  // pop, so back() is valid throughout.
  std::vector<Color> colors{color};
  std::vector<float> sizes{size};
  std::string pending;

  // Ends the current run of text. A run styled like the text span before it is joined to it, so
  // "a<b></b>b" gives the single span "ab"; a sprite in between prevents the join.
  auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span;
    // Decoding a whole run is sound because runs are cut only at ASCII brackets, which never fall
    // inside a multi-byte character.
    span.text = Utf8::Decode(pending);
    span.bold = bold > 0;
    span.italic = italic > 0;
    span.color = colors.back();
    span.size = sizes.back();
    if (!spans.empty() && spans.back().sprite.empty() && spans.back().bold == span.bold &&
        spans.back().italic == span.italic && spans.back().color == span.color && spans.back().size == span.size)
      spans.back().text += span.text;
    else spans.push_back(std::move(span));
    pending.clear();
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      // Another '<' before the next '>' makes this one literal: in "1 < 2 <b>x" the first is text
      // and the second opens the tag.
      const std::size_t reopen = text.find('<', i + 1);
      if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
        if (auto tag = ReadTag(text.substr(i + 1, close - i - 1))) {
          // Decided before anything is flushed or changed, so a closing tag without its opening
          // falls through to the literal path with the state untouched.
          bool applied = true;
          if (tag->closing) {
            switch (tag->kind) {
              case Tag::Bold: applied = bold > baseBold; break;
              case Tag::Italic: applied = italic > baseItalic; break;
              case Tag::ColorTag: applied = colors.size() > 1; break;
              case Tag::Size: applied = sizes.size() > 1; break;
              case Tag::Sprite: applied = false; break;
            }
          }
          if (applied) {
            flush();
            switch (tag->kind) {
              // Counting instead of setting a flag keeps y bold in "<b><b>x</b>y</b>".
              case Tag::Bold: bold += tag->closing ? -1 : 1; break;
              case Tag::Italic: italic += tag->closing ? -1 : 1; break;
              case Tag::ColorTag:
                if (tag->closing) colors.pop_back();
                else colors.push_back(tag->color);
                break;
              case Tag::Size:
                if (tag->closing) sizes.pop_back();
                else sizes.push_back(tag->size);
                break;
              case Tag::Sprite: {
                TextSpan span;
                span.sprite = tag->sprite;
                span.bold = bold > 0;
                span.italic = italic > 0;
                span.color = colors.back();
                span.size = sizes.back();
                spans.push_back(std::move(span));
                break;
              }
            }
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Only this one byte is taken as text. The rest of a refused tag is scanned again from the
    // next byte.
    pending.push_back(text[i]);
    ++i;
  }
  flush();
  return spans;
}

// The style arguments have no effect on the result, as only span text is joined. The text is
// decoded and encoded again even with richText false, so malformed UTF-8 need not come back byte
// for byte.
std::string RichText::Strip(std::string_view text, bool richText) {
  std::string out;
  for (const TextSpan& span : Parse(text, richText, Color::White(), 14.0f, FontStyle::Normal))
    out += Utf8::Encode(span.text);
  return out;
}

}  // namespace Engine::UI
