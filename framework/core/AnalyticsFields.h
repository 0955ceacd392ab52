#pragma once
// AnalyticsFields: the fields of one analytics event, kept in the order they were added
// (the text form of the fields is stored in preference keys, so the order is data). A value
// is empty, text, a 32-bit or 64-bit integer, a float or a double.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ORBEX {

using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double>;

// The value's text form; empty for an empty value.
std::string AnalyticsValueText(const AnalyticsValue& value);

class AnalyticsFields {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsFields() = default;
  AnalyticsFields(std::initializer_list<Entry> entries);

  // Adds the field, or replaces the value of an existing one in its place.
  void Set(const std::string& name, AnalyticsValue value);
  bool contains(const std::string& name) const;
  // The value's text form; throws std::out_of_range for a missing field.
  std::string at(const std::string& name) const;
  const AnalyticsValue* Find(const std::string& name) const;
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }
  bool operator==(const AnalyticsFields&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace ORBEX
