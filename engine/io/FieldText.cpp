/*
 * Turns a set of named values into one line of text and back. Write joins the entries, while Read
 * cuts the text at ';' and each piece at ':' with the same splitter, then guesses each value's
 * type from its characters. Types aren't stored, so a value may return as another one: 3.0f is
 * written as "3" and read as an int.
 */
#include "engine/io/FieldText.h"

#include <charconv>

#include "engine/io/TextFormatter.h"

namespace Engine {
namespace {

// The parts are views into text, which must outlive them. With "a;;b" start goes 0, 2, 3, 5: the
// empty part at 2 is dropped and 5, past the size of 4, ends the loop.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

FieldValue TypedValue(std::string_view text) {
  int stops = 0;
  for (char c : text) {
    if (c == '.') ++stops;
    else if (c < '0' || c > '9') return std::string(text);
  }
  // A lone "." gets past this line, but from_chars finds no number in it, so it still ends as
  // text.
  if (text.empty() || stops > 1) return std::string(text);
  const char* end = text.data() + text.size();
  if (stops == 1) {
    float value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec == std::errc() && read.ptr == end) return value;
  } else {
    int value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec == std::errc() && read.ptr == end) return value;
  }
  return std::string(text);
}

void Set(FieldSet& fields, std::string name, FieldValue value) {
  for (auto& entry : fields) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  fields.emplace_back(std::move(name), std::move(value));
}

}  // namespace

std::string FieldText::ValueText(const FieldValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else return TextFormatter::ToText(FormatArgument(v));
      },
      value);
}

std::string FieldText::Write(const FieldSet& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    // Each entry adds at least its ':', so text is empty only before the first one.
    if (!text.empty()) text.push_back(';');
    text += name;
    text.push_back(':');
    text += ValueText(value);
  }
  return text;
}

FieldSet FieldText::Read(std::string_view text) {
  FieldSet fields;
  for (std::string_view piece : SplitDroppingEmpty(text, ';')) {
    const auto parts = SplitDroppingEmpty(piece, ':');
    if (parts.empty()) continue;
    if (parts.size() == 1) {
      // A lone part is neither trimmed nor typed: "42" gives the string "42", not an int.
      Set(fields, "message", std::string(parts[0]));
    } else {
      Set(fields, std::string(parts[0]), TypedValue(Trim(parts[1])));
    }
  }
  return fields;
}

}  // namespace Engine
