#pragma once
// TextFormatter: the composite and number formatting the game's texts are written in, with
// the .NET rules and the invariant culture ('.' decimal point, ',' group separator).
//
//   Format("{0:F1} / {1,3} {{x}}", 2.25f, 7)  ->  "2.3 /   7 {x}"
//
// Placeholders are {index[,alignment][:format]}; "{{" and "}}" are literal braces.
// Number formats, case-insensitive letter plus optional precision:
//   F fixed (default 2), N with group separators (default 2), D integers padded with zeros,
//   P percent ("45.60 %"), E scientific ("1.234560E+003"), G general (the default text),
//   X hexadecimal, R shortest round trip.
// Custom formats: '0' digit or zero, '#' digit or nothing, '.', ',' groups, '%' scales by 100,
// quoted literals, '\' escapes, ';' sections (positive;negative;zero).
// Floating-point values are first cut to 7 (float) or 15 (double) significant digits, then
// rounded half away from zero: 1.25f "0.#" gives "1.3", 2.5 "F0" gives "3". The default
// text of a float is G7 ("1.25", "1.5", "1"), of a double G15.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

// One argument of a composite format: nothing (prints as empty), a truth value, an integer,
// a float, a double or a text.
class FormatArgument {
 public:
  using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string>;

  FormatArgument() = default;
  FormatArgument(std::nullptr_t) {}
  FormatArgument(bool value) : _value(value) {}
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArgument(T value) {
    if constexpr (std::is_signed_v<T>) _value = static_cast<std::int64_t>(value);
    else _value = static_cast<std::uint64_t>(value);
  }
  FormatArgument(char value) : _value(std::string(1, value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(const char* value) : _value(std::string(value ? value : "")) {}
  FormatArgument(std::string_view value) : _value(std::string(value)) {}
  FormatArgument(std::string value) : _value(std::move(value)) {}

  const Value& Get() const { return _value; }

 private:
  Value _value;
};

class TextFormatter {
 public:
  // The composite format of the arguments. A malformed pattern, an index without an argument
  // or a format the value cannot take is logged as an error; the text is then the pattern
  // with the faulty placeholders left as written.
  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    const FormatArgument list[] = {FormatArgument(args)..., FormatArgument()};
    return FormatList(pattern, std::span(list, sizeof...(Args)));
  }
  static std::string FormatList(std::string_view pattern, std::span<const FormatArgument> args);
  // false (nothing logged) on the faults above; out then holds the best-effort text.
  [[nodiscard]] static bool TryFormat(std::string_view pattern, std::span<const FormatArgument> args, std::string& out);

  // One value in one format ("F1", "0.##", "" for the default text), like value.ToString(format).
  // false for a format the value cannot take (D of a float); out then holds the default text.
  [[nodiscard]] static bool TryToText(const FormatArgument& value, std::string_view format, std::string& out);
  static std::string ToText(const FormatArgument& value, std::string_view format = {});
};

}  // namespace Engine
