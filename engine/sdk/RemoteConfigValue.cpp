/*
 * Reads a value's text as a requested type; a read that fails returns false and leaves out
 * unchanged.
 */
#include "engine/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::Sdk {

bool RemoteConfigValue::TryGetBool(bool& out) const {
  std::string lower = _text;
  // The parameter is unsigned because tolower is undefined for negative values, which bytes of
  // non-ASCII text can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* yes : {"true", "1", "yes", "on"})
    if (lower == yes) return out = true, true;
  for (const char* no : {"false", "0", "no", "off", ""})
    if (lower == no) return out = false, true;
  return false;
}

bool RemoteConfigValue::TryGetLong(std::int64_t& out) const {
  const char* begin = _text.data();
  const char* end = begin + _text.size();
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Stopping short of the end is a failure, so "0.25" (parsing stops at the point) is no integer;
  // a leading "+" or space fails too.
  if (ec != std::errc() || ptr != end || _text.empty()) return false;
  out = value;
  return true;
}

bool RemoteConfigValue::TryGetDouble(double& out) const {
  const char* begin = _text.data();
  const char* end = begin + _text.size();
  double value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The parser accepts "inf" and "nan", which are refused here.
  if (ec != std::errc() || ptr != end || _text.empty() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace Engine::Sdk
