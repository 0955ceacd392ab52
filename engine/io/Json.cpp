/*
 * Holds the non-template half of the JSON reader and writer: naming node kinds for error texts,
 * shortening floats, and parsing text behind a depth check. ParseTree turns the library's
 * exceptions into false plus a reason, and assigns out only after a complete parse.
 */
#include "engine/io/Json.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine::JsonDetail {

std::string KindName(const Tree& node) {
  if (node.is_boolean()) return "true or false";
  if (node.is_number()) return "a number";
  if (node.is_string()) return "a text";
  if (node.is_array()) return "a list";
  if (node.is_object()) return "an object";
  return "null";
}

// A direct cast of 0.7f gives about 0.699999988; to_chars yields "0.7", which strtod reads as the
// double nearest 0.7.
double FloatAsShortestDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  // One byte is held back for the terminator strtod needs.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

namespace {

// Nesting depth of the text, strings skipped; stops counting once past the limit.
bool WithinDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  // Unbalanced brackets also get here; the parser rejects them.
  return true;
}

}  // namespace

bool ParseTree(std::string_view text, Tree& out, std::string& error) {
  if (!WithinDepth(text)) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  try {
    out = Tree::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
}

void LogReadError(const std::type_info& type, const std::string& error) {
  Log::Error("Json: cannot read " + ShortTypeName(type) + ": " + error);
}

}  // namespace Engine::JsonDetail
