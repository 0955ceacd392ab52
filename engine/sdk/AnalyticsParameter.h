/*
 * Holds a named analytics value as text, a 64-bit integer or a double, with constructors that pick
 * the type so that call sites can write plain braces.
 */
#pragma once
// One typed parameter of an analytics event: text, long or double.
#include <cstdint>
#include <string>
#include <variant>

namespace Engine::Sdk {

struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  AnalyticsParameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  // The text must not be null, as a std::string is built from it.
  AnalyticsParameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text)) {}
  AnalyticsParameter(std::string parameterName, std::int64_t number) : name(std::move(parameterName)), value(number) {}
  // Without this overload a plain int would be ambiguous between the 64-bit and double
  // constructors.
  AnalyticsParameter(std::string parameterName, int number)
      : name(std::move(parameterName)), value(std::int64_t{number}) {}
  AnalyticsParameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}

  std::string name;
  Value value;
};

}  // namespace Engine::Sdk
