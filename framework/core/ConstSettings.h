#pragma once
// ConstSettings: facts derived from the application's identity.
#include <cstdint>
#include <string>

namespace ORBEX {

class ConstSettings {
 public:
  // All decimal digits of the version text read as one number ("1.2.3" gives 123); 1 for an
  // empty text, a text without digits or a number too large for 32 bits.
  static std::uint32_t GetVersionNumber(const std::string& version);
  static std::uint32_t GetVersionNumber();
  // The link that opens this application's own store page. This first form knows the Android
  // store only; elsewhere it is empty.
  static std::string GetApplicationMarketURL();
};

}  // namespace ORBEX
