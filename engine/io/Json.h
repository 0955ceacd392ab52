#pragma once
// Json: records, lists and string-keyed maps to and from JSON text, fields in declaration
// order, compact text (no indentation). A record lists its fields once, by name:
//
//   struct SettingData {
//     float CameraSensitivity = 0.5f;
//     std::map<std::string, int> Levels;
//     static void JsonFields(auto& field) {
//       field("CameraSensitivity", &SettingData::CameraSensitivity);
//       field("Levels", &SettingData::Levels);
//     }
//   };
//
// Two forms, chosen at every call:
//   JsonForm::Game    the game's saves: maps are objects keyed by the map key; empty nullable
//                     parts (optional, shared_ptr, unique_ptr) are null.
//   JsonForm::Engine  the engine serializer's form: maps are {"keys":[...],"values":[...]}
//                     (parallel lists, so any key survives); nullable parts are never null:
//                     an empty one is written with its defaults.
// Reading starts from a default-made value: a field missing from the text (or null there)
// keeps its default, unknown members are ignored, and a part present in the text is made
// with its defaults before it takes the values present. A value of the wrong type, a number
// out of range, malformed text or nesting deeper than kMaxJsonDepth fails the read: Read()
// logs the reason with the field's path and leaves out unchanged.
//
// Field types: bool, integers, float, double, std::string, enums (as their number), records,
// std::vector, maps with string or integer keys (std::map, nlohmann::ordered_map to keep
// insertion order), std::optional / std::shared_ptr / std::unique_ptr of those, and
// nlohmann::ordered_json itself.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

enum class JsonForm { Game, Engine };

inline constexpr int kMaxJsonDepth = 256;  // levels: far past any save, short of the stack

namespace JsonDetail {

struct FieldProbe {
  template <typename R, typename M>
  void operator()(const char*, M R::*) {}
};

template <typename T>
concept Record = requires(FieldProbe& probe) {
  T::JsonFields(probe);
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T, typename D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept Nullable = IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value;

template <typename T>
concept Map = requires(T map) {
  typename T::key_type;
  typename T::mapped_type;
  map.begin()->first;
  map[std::declval<typename T::key_type>()];
}
&&(std::same_as<typename T::key_type, std::string> || std::integral<typename T::key_type>);

using Tree = nlohmann::ordered_json;

std::string KindName(const Tree& node);
// The float's shortest decimal text as a double, so 0.1f is written 0.1, not 0.100000001.
double FloatAsShortestDouble(float value);
// Checks nesting depth before parsing, so hostile input cannot exhaust the stack.
bool ParseTree(std::string_view text, Tree& out, std::string& error);
void LogReadError(const std::type_info& type, const std::string& error);

template <typename T>
Tree ToTree(const T& value, JsonForm form);
template <typename T>
bool FromTree(const Tree& node, T& out, JsonForm form, std::string& error, const std::string& path);

template <typename K>
std::string KeyText(const K& key) {
  if constexpr (std::same_as<K, std::string>) return key;
  else return std::to_string(key);
}

template <typename K>
bool KeyFromText(const std::string& text, K& out) {
  if constexpr (std::same_as<K, std::string>) {
    out = text;
    return true;
  } else {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), out);
    return read.ec == std::errc() && read.ptr == text.data() + text.size();
  }
}

template <typename T>
Tree ToTree(const T& value, JsonForm form) {
  if constexpr (std::same_as<T, Tree>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return Tree(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Tree(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    return Tree(value);
  } else if constexpr (std::same_as<T, float>) {
    return Tree(FloatAsShortestDouble(value));
  } else if constexpr (std::floating_point<T>) {
    return Tree(static_cast<double>(value));
  } else if constexpr (std::same_as<T, std::string>) {
    return Tree(value);
  } else if constexpr (Nullable<T>) {
    using Inner = std::remove_cvref_t<decltype(*value)>;
    if (value) return ToTree(*value, form);
    if (form == JsonForm::Game) return Tree(nullptr);
    return ToTree(Inner{}, form);
  } else if constexpr (IsVector<T>::value) {
    Tree array = Tree::array();
    for (const auto& item : value) array.push_back(ToTree(static_cast<const typename T::value_type&>(item), form));
    return array;
  } else if constexpr (Map<T>) {
    if (form == JsonForm::Game) {
      Tree object = Tree::object();
      for (const auto& [key, item] : value) object[KeyText(key)] = ToTree(item, form);
      return object;
    }
    Tree keys = Tree::array(), values = Tree::array();
    for (const auto& [key, item] : value) {
      keys.push_back(ToTree(key, form));
      values.push_back(ToTree(item, form));
    }
    Tree object = Tree::object();
    object["keys"] = std::move(keys);
    object["values"] = std::move(values);
    return object;
  } else if constexpr (Record<T>) {
    Tree object = Tree::object();
    auto write = [&](const char* name, auto member) { object[name] = ToTree(value.*member, form); };
    T::JsonFields(write);
    return object;
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: give it a static JsonFields(auto& field)");
  }
}

inline bool Fail(std::string& error, const std::string& path, const std::string& what) {
  error = (path.empty() ? std::string("(root)") : path) + ": " + what;
  return false;
}

template <typename T>
bool ReadInteger(const Tree& node, T& out, std::string& error, const std::string& path) {
  if (node.is_number_unsigned()) {
    const auto v = node.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Fail(error, path, "number out of range");
    out = static_cast<T>(v);
    return true;
  }
  if (node.is_number_integer()) {
    const auto v = node.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) return Fail(error, path, "number out of range");
      if (static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
        return Fail(error, path, "number out of range");
    } else {
      if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return Fail(error, path, "number out of range");
    }
    out = static_cast<T>(v);
    return true;
  }
  if (node.is_number_float()) {
    const double v = node.get<double>();
    if (v != std::floor(v)) return Fail(error, path, "expected a whole number, got " + node.dump());
    if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
        v >= static_cast<double>(std::numeric_limits<T>::max()))
      return Fail(error, path, "number out of range");
    out = static_cast<T>(v);
    return true;
  }
  return Fail(error, path, "expected an integer, got " + KindName(node));
}

template <typename T>
bool FromTree(const Tree& node, T& out, JsonForm form, std::string& error, const std::string& path) {
  if constexpr (std::same_as<T, Tree>) {
    out = node;
    return true;
  } else {
    if (node.is_null()) {
      if constexpr (Nullable<T>) {
        if (form == JsonForm::Game) out.reset();
      }
      return true;  // null keeps the default
    }
    if constexpr (std::same_as<T, bool>) {
      if (!node.is_boolean()) return Fail(error, path, "expected true or false, got " + KindName(node));
      out = node.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!ReadInteger(node, raw, error, path)) return false;
      out = static_cast<T>(raw);
      return true;
    } else if constexpr (std::integral<T>) {
      return ReadInteger(node, out, error, path);
    } else if constexpr (std::floating_point<T>) {
      if (!node.is_number()) return Fail(error, path, "expected a number, got " + KindName(node));
      const double v = node.get<double>();
      if (std::same_as<T, float> && std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
        return Fail(error, path, "number out of range");
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::same_as<T, std::string>) {
      if (!node.is_string()) return Fail(error, path, "expected a text, got " + KindName(node));
      out = node.get<std::string>();
      return true;
    } else if constexpr (Nullable<T>) {
      using Inner = std::remove_cvref_t<decltype(*out)>;
      Inner inner{};
      if (!FromTree(node, inner, form, error, path)) return false;
      if constexpr (IsOptional<T>::value) out = std::move(inner);
      else if constexpr (IsSharedPtr<T>::value) out = std::make_shared<Inner>(std::move(inner));
      else out = std::make_unique<Inner>(std::move(inner));
      return true;
    } else if constexpr (IsVector<T>::value) {
      if (!node.is_array()) return Fail(error, path, "expected a list, got " + KindName(node));
      T items;
      items.reserve(node.size());
      for (std::size_t i = 0; i < node.size(); ++i) {
        typename T::value_type item{};
        if (!FromTree(node[i], item, form, error, path + "[" + std::to_string(i) + "]")) return false;
        items.push_back(std::move(item));
      }
      out = std::move(items);
      return true;
    } else if constexpr (Map<T>) {
      using Key = typename T::key_type;
      if (!node.is_object()) return Fail(error, path, "expected an object, got " + KindName(node));
      T map;
      if (form == JsonForm::Game) {
        for (const auto& [keyText, item] : node.items()) {
          Key key{};
          if (!KeyFromText(keyText, key)) return Fail(error, path, "the key \"" + keyText + "\" is not a number");
          if (!FromTree(item, map[key], form, error, path + "." + keyText)) return false;
        }
      } else {
        const auto keys = node.find("keys");
        const auto values = node.find("values");
        if (keys == node.end() || values == node.end() || !keys->is_array() || !values->is_array())
          return Fail(error, path, "expected \"keys\" and \"values\" lists");
        if (keys->size() != values->size()) return Fail(error, path, "\"keys\" and \"values\" differ in length");
        for (std::size_t i = 0; i < keys->size(); ++i) {
          Key key{};
          const std::string at = path + "[" + std::to_string(i) + "]";
          if (!FromTree((*keys)[i], key, form, error, at + ".key")) return false;
          if (!FromTree((*values)[i], map[key], form, error, at + ".value")) return false;
        }
      }
      out = std::move(map);
      return true;
    } else if constexpr (Record<T>) {
      if (!node.is_object()) return Fail(error, path, "expected an object, got " + KindName(node));
      bool ok = true;
      auto read = [&](const char* name, auto member) {
        if (!ok) return;
        const auto it = node.find(name);
        if (it == node.end()) return;
        ok = FromTree(*it, out.*member, form, error, path.empty() ? std::string(name) : path + "." + name);
      };
      T::JsonFields(read);
      return ok;
    } else {
      static_assert(sizeof(T) == 0, "this type has no JSON form: give it a static JsonFields(auto& field)");
    }
  }
}

}  // namespace JsonDetail

class Json {
 public:
  using Tree = nlohmann::ordered_json;

  template <typename T>
  static std::string Write(const T& value, JsonForm form) {
    return JsonDetail::ToTree(value, form).dump();
  }

  // Logs the reason (with the field's path) and leaves out unchanged on failure.
  template <typename T>
  [[nodiscard]] static bool Read(std::string_view text, T& out, JsonForm form) {
    std::string error;
    if (TryRead(text, out, form, error)) return true;
    JsonDetail::LogReadError(typeid(T), error);
    return false;
  }

  // The same without logging: for callers that treat unreadable text as "start afresh".
  template <typename T>
  [[nodiscard]] static bool TryRead(std::string_view text, T& out, JsonForm form, std::string& error) {
    Tree tree;
    if (!JsonDetail::ParseTree(text, tree, error)) return false;
    T value{};
    if (!JsonDetail::FromTree(tree, value, form, error, "")) return false;
    out = std::move(value);
    return true;
  }

  template <typename T>
  static Tree ToTree(const T& value, JsonForm form) {
    return JsonDetail::ToTree(value, form);
  }
  template <typename T>
  [[nodiscard]] static bool FromTree(const Tree& tree, T& out, JsonForm form, std::string& error) {
    T value{};
    if (!JsonDetail::FromTree(tree, value, form, error, "")) return false;
    out = std::move(value);
    return true;
  }
  // Parses text into a tree (depth-checked); false with the reason on malformed text.
  [[nodiscard]] static bool Parse(std::string_view text, Tree& out, std::string& error) {
    return JsonDetail::ParseTree(text, out, error);
  }
};

}  // namespace Engine
