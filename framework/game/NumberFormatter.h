#pragma once
// NumberFormatter: short texts of counts ("1.3K", "2.5M"): at most one decimal, no trailing
// zero, the suffix of the power of one thousand. A mantissa that rounds up to 1000 carries
// into the next suffix (999 950 gives "1M", not "1000K").
#include <array>
#include <string>

namespace Game::Scripts::Additional {

class NumberFormatter {
 public:
  // Indexed by the power of one thousand.
  static inline const std::array<std::string, 5> suffixes = {"", "K", "M", "B", "T"};

  // Values below 1000, negative ones included, print as plain integers.
  static std::string Format(int value);
};

}  // namespace Game::Scripts::Additional
