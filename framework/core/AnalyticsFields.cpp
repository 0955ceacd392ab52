/*
 * Keeps an event's fields as a list of name and value pairs with unique names, and renders values
 * as text. Lookups scan the list from the start, which preserves insertion order.
 */
#include "framework/core/AnalyticsFields.h"

#include <charconv>
#include <stdexcept>

namespace ORBEX {

std::string AnalyticsValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else {
          // The longest shortest-form double takes 24 characters and a 64-bit integer at most 20,
          // so 32 always suffices.
          char text[32];
          const auto end = std::to_chars(text, text + sizeof text, v).ptr;  // shortest round-trip form
          return std::string(text, end);
        }
      },
      value);
}

AnalyticsFields::AnalyticsFields(std::initializer_list<Entry> entries) {
  // Going through Set means a repeated name keeps its first place and takes the last value.
  for (const auto& [name, value] : entries) Set(name, value);
}

void AnalyticsFields::Set(const std::string& name, AnalyticsValue value) {
  for (auto& entry : _entries)
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  _entries.emplace_back(name, std::move(value));
}

bool AnalyticsFields::contains(const std::string& name) const { return Find(name) != nullptr; }

std::string AnalyticsFields::at(const std::string& name) const {
  const AnalyticsValue* value = Find(name);
  if (!value) throw std::out_of_range("no analytics field \"" + name + "\"");
  return AnalyticsValueText(*value);
}

// The pointer refers into the vector, so a Set that adds a field can invalidate it.
const AnalyticsValue* AnalyticsFields::Find(const std::string& name) const {
  for (const auto& entry : _entries)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

}  // namespace ORBEX
