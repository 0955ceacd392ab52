/*
 * Reads, prints, merges and measures property values. The typed reads copy the value out only when
 * the variant holds a fitting kind and leave the caller's variable untouched otherwise. ToString
 * and StoredBytes walk nested arrays and tables by recursion, so their cost grows with the whole
 * tree under a value.
 */
#include "engine/net/PropertyValue.h"

#include <fmt/format.h>

namespace Engine::Net {

bool PropertyValue::TryGetBool(bool& out) const {
  if (auto* v = TryGet<bool>()) return out = *v, true;
  return false;
}

// A stored 64-bit integer is not read here even when its number would fit, since the held kind
// alone decides.
bool PropertyValue::TryGetInt(int& out) const {
  if (auto* v = TryGet<std::int32_t>()) return out = *v, true;
  return false;
}

bool PropertyValue::TryGetLong(std::int64_t& out) const {
  if (auto* v = TryGet<std::int64_t>()) return out = *v, true;
  if (auto* v = TryGet<std::int32_t>()) return out = *v, true;
  return false;
}

bool PropertyValue::TryGetFloat(float& out) const {
  if (auto* v = TryGet<float>()) return out = *v, true;
  // A double is narrowed, so one with more digits than a float can hold comes back rounded.
  if (auto* v = TryGet<double>()) return out = static_cast<float>(*v), true;
  return false;
}

bool PropertyValue::TryGetDouble(double& out) const {
  if (auto* v = TryGet<double>()) return out = *v, true;
  if (auto* v = TryGet<float>()) return out = *v, true;
  return false;
}

bool PropertyValue::TryGetString(std::string& out) const {
  if (auto* v = TryGet<std::string>()) return out = *v, true;
  return false;
}

std::string PropertyValue::ToString() const {
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(std::int32_t v) const { return fmt::format("{}", v); }
    std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    // The quotes tell the text "12" from the number 12 in a log line.
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(const PropertyArray& v) const {
      std::string out = "[";
      for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].ToString();
      return out + "]";
    }
    std::string operator()(const PropertyTable& v) const {
      std::string out = "{";
      bool first = true;
      for (const auto& [key, value] : v) {
        out += (first ? "" : ", ") + key + "=" + value.ToString();
        first = false;
      }
      return out + "}";
    }
  };
  return std::visit(Printer{}, _value);
}

void MergeProperties(PropertyTable& target, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    // Only nulls at the top level remove a key; a nested table replaces the old one whole, with
    // any nulls inside it. Erasing an absent key does nothing.
    if (value.IsNull()) target.erase(key);
    else target[key] = value;
  }
}

namespace {

// A text's heap block, when it does not fit the string's own buffer.
std::size_t TextBytes(const std::string& text) { return text.size() < sizeof(std::string) ? 0 : text.size() + 1; }

// A std::map node: three links and a colour beside the key and the value.
constexpr std::size_t kTableNodeBytes = 4 * sizeof(void*);

}  // namespace

std::size_t StoredBytes(const PropertyValue& value) {
  // Each nested value adds its own record, so an array of two ints comes to three times
  // sizeof(PropertyValue): one for the array's value and one for each int.
  std::size_t bytes = sizeof(PropertyValue);
  if (const auto* text = value.TryGet<std::string>()) bytes += TextBytes(*text);
  else if (const auto* items = value.TryGet<PropertyArray>()) bytes += StoredBytes(*items);
  else if (const auto* table = value.TryGet<PropertyTable>()) bytes += StoredBytes(*table);
  return bytes;
}

std::size_t StoredBytes(const PropertyArray& items) {
  std::size_t bytes = 0;
  for (const auto& item : items) bytes += StoredBytes(item);
  return bytes;
}

std::size_t StoredBytes(const PropertyTable& table) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : table)
    bytes += kTableNodeBytes + sizeof(std::string) + TextBytes(key) + StoredBytes(value);
  return bytes;
}

}  // namespace Engine::Net
