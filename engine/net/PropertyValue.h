#pragma once
// PropertyValue: one value of a player's or a room's custom properties, or one argument of
// a remote call. Holds nothing, a bool, an int, a long, a float, a double, a string, an
// array of values or a nested table. Setting a property to nothing removes it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Net {

class PropertyValue;
using PropertyArray = std::vector<PropertyValue>;
using PropertyTable = std::map<std::string, PropertyValue>;

class PropertyValue {
 public:
  using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               PropertyArray, PropertyTable>;

  PropertyValue() = default;
  PropertyValue(bool v) : _value(v) {}  // NOLINT: values convert implicitly, as in a table literal
  PropertyValue(int v) : _value(static_cast<std::int32_t>(v)) {}
  PropertyValue(std::int64_t v) : _value(v) {}
  PropertyValue(float v) : _value(v) {}
  PropertyValue(double v) : _value(v) {}
  PropertyValue(const char* v) : _value(std::string(v)) {}
  PropertyValue(std::string v) : _value(std::move(v)) {}
  PropertyValue(PropertyArray v) : _value(std::move(v)) {}
  PropertyValue(PropertyTable v) : _value(std::move(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  template <typename T>
  const T* TryGet() const {
    return std::get_if<T>(&_value);
  }

  // Typed reads: false when the value is of another kind. Integers read as any wider or
  // equal integer type (the wire keeps the smallest form), floats as double.
  bool TryGetBool(bool& out) const;
  bool TryGetInt(int& out) const;
  bool TryGetLong(std::int64_t& out) const;
  bool TryGetFloat(float& out) const;
  bool TryGetDouble(double& out) const;
  bool TryGetString(std::string& out) const;

  const Storage& Value() const { return _value; }
  bool operator==(const PropertyValue& other) const { return _value == other._value; }

  // Short text for logs ("True", "12", "\"abc\"", "[1, 2]", "{a=1}").
  std::string ToString() const;

 private:
  Storage _value;
};

// The bytes a value holds in memory: its own record, its text and its items, with a node's
// share for each table entry. Byte budgets count these, not the value's smaller wire form.
std::size_t StoredBytes(const PropertyValue& value);
std::size_t StoredBytes(const PropertyArray& items);
std::size_t StoredBytes(const PropertyTable& table);

// Applies changes to a table: a null value removes its key, anything else sets it.
void MergeProperties(PropertyTable& target, const PropertyTable& changes);

}  // namespace Engine::Net
