#pragma once
// FixedDigits: an integer with at least `digits` digits, zero-padded after its sign
// ("05", "-05", "123") as the clock texts print them.
#include <cstdlib>
#include <string>

namespace Game::Scripts::Additional {

inline std::string FixedDigits(long long value, int digits) {
  std::string text = std::to_string(std::llabs(value));
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace Game::Scripts::Additional
