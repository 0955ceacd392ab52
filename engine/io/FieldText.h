#pragma once
// FieldText: the "name:value;name:value" text of a set of named values (analytics fields,
// send-once markers). The text is stored in preference keys, so its form is data:
//   Write: entries in set order, name + ':' + the value's default text (nothing for an empty
//          value), joined by ';' with no trailing separator.
//   Read:  pieces between ';' (empty ones dropped), each split at ':' (empty parts dropped).
//          A lone part becomes the field "message". Otherwise the first part names the field
//          and the second, trimmed, is its value: an int when it is all digits and fits 32
//          bits, a float when it is digits with one '.', text otherwise. Further parts are
//          ignored; a repeated name keeps its first place and takes the later value.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using FieldValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using FieldSet = std::vector<std::pair<std::string, FieldValue>>;  // in insertion order

class FieldText {
 public:
  static std::string Write(const FieldSet& fields);
  static FieldSet Read(std::string_view text);
  // The value's default text: "4", "1.5", "True", the text itself, "" for nothing.
  static std::string ValueText(const FieldValue& value);
};

}  // namespace Engine
