/*
 * Swaps the TZ environment variable and calls tzset() after each change, because the C library
 * keeps the zone it last read.
 */
#include "engine/testing/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace Engine::Testing {

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
  const char* old = std::getenv("TZ");
  // Tells an unset TZ from an empty one, so the destructor can restore either.
  _hadZone = old != nullptr;
  if (old) _oldZone = old;
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (_hadZone) setenv("TZ", _oldZone.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

bool ScopedTimeZone::Exists(const std::string& zone) {
  return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
}

}  // namespace Engine::Testing
