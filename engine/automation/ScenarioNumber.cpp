/*
 * Turns a script word into a number only if the whole word is a decimal within the caller's range,
 * and otherwise fills in a message built from the word, the expected kind and the limits. The
 * float overload and Plain both go through the double version of Read, while ReadWhole parses
 * integers by itself. The output is written only on success, so a caller's default survives a
 * refusal.
 */
#include "engine/automation/ScenarioNumber.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Automation {
namespace {

// Digits, one point, an exponent: what a person writes. The parser itself also takes "inf",
// "nan" and a leading '+'; the first two are refused by the finite check, '+' by from_chars.
bool LooksDecimal(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
  return true;
}

std::string Refusal(const std::string& text, const char* what, double min, double max) {
  return fmt::format("'{}' is not {} from {} to {}", text, what, min, max);
}

}  // namespace

bool ScenarioNumber::Read(const std::string& text, const char* what, double min, double max, double& out,
                          std::string& problem) {
  double value = 0;
  const char* end = text.data() + text.size();
  if (LooksDecimal(text)) {
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Comparing ptr with end refuses words that merely begin as a number: "1-2" has only permitted
    // characters, yet parsing stops after the 1. Both limits are themselves accepted.
    if (ec == std::errc() && ptr == end && std::isfinite(value) && value >= min && value <= max) {
      out = value;
      return true;
    }
  }
  problem = Refusal(text, what, min, max);
  return false;
}

bool ScenarioNumber::Read(const std::string& text, const char* what, double min, double max, float& out,
                          std::string& problem) {
  // The range is checked on the double, before the conversion to float can round it.
  double value = 0;
  if (!Read(text, what, min, max, value, problem)) return false;
  out = static_cast<float>(value);
  return true;
}

bool ScenarioNumber::ReadWhole(const std::string& text, const char* what, std::int64_t min, std::int64_t max,
                               std::int64_t& out, std::string& problem) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // Integer parsing stops at a point or an exponent, so "1.5" and "1e3" leave ptr short of end; a
  // number too large for 64 bits sets ec instead.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (!text.empty() && ec == std::errc() && ptr == end && value >= min && value <= max) {
    out = value;
    return true;
  }
  problem = fmt::format("'{}' is not {} from {} to {}", text, what, min, max);
  return false;
}

bool ScenarioNumber::Plain(const std::string& text, float& out) {
  std::string problem;
  return Read(text, "a number", -kMaxWorldCoordinate, kMaxWorldCoordinate, out, problem);
}

}  // namespace Engine::Automation
