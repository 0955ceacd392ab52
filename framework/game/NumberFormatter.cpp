#include "framework/game/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Game::Scripts::Additional {

namespace {

// Tenths of a non-negative float, rounded half away from zero on the float's shortest
// decimal text, so 1.05f (stored as 1.04999995) rounds to 1.1 as it reads.
std::int64_t RoundedTenths(float value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  std::string_view digits(text, error == std::errc() ? static_cast<std::size_t>(end - text) : 0);
  std::int64_t whole = 0;
  std::size_t i = 0;
  for (; i < digits.size() && digits[i] != '.'; ++i) whole = whole * 10 + (digits[i] - '0');
  std::int64_t tenths = whole * 10;
  if (i + 1 < digits.size()) tenths += digits[i + 1] - '0';
  if (i + 2 < digits.size() && digits[i + 2] >= '5') ++tenths;
  return tenths;
}

}  // namespace

std::string NumberFormatter::Format(int value) {
  if (value < 1000) return std::to_string(value);
  // Single precision on purpose: 999 999 999 becomes one thousand million here.
  const float asFloat = static_cast<float>(value);
  int power = static_cast<int>(std::trunc(std::log10(asFloat))) / 3;
  const float scaled = asFloat / std::pow(1000.0f, static_cast<float>(power));
  std::int64_t tenths = RoundedTenths(scaled);
  if (tenths >= 10'000 && power + 1 < static_cast<int>(suffixes.size())) {
    ++power;
    tenths = 10;  // the mantissa rounded to exactly 1000.0
  }
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + suffixes[static_cast<std::size_t>(power)];
}

}  // namespace Game::Scripts::Additional
