/*
 * Turns typed text into a displayable name in one pass of small string steps: tags out, blanks
 * trimmed, length cut, blanks trimmed again, then inner blanks made plain spaces.
 */
#include "game/gameplay/PlayerNameRules.h"

#include <cctype>

namespace Game::Scripts::Infrastructure {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// UTF-8 bytes of the form 10xxxxxx continue a code point, so they are not counted.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Drops every "<...>" run; an unclosed "<" is kept as a plain character.
std::string WithoutTags(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        // The loop's own increment then steps past the '>'.
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string Capped(const std::string& text, std::size_t codePoints) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    // This is the first byte of the code point past the limit, so the cut keeps the previous one
    // whole.
    if (count == codePoints) return text.substr(0, i);
    ++count;
  }
  return text;
}

}  // namespace

std::optional<std::string> PlayerNameRules::Clean(const std::string& typed) {
  // Tags and leading blanks go before the cut so they use up none of the limit; the outer trim
  // removes a blank the cut leaves at the end.
  std::string name = Trimmed(Capped(Trimmed(WithoutTags(typed)), kMaxLength));
  for (char& c : name)
    if (IsBlank(c)) c = ' ';  // a tab or a line break would break the label's line
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace Game::Scripts::Infrastructure
