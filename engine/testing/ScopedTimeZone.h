#pragma once
// ScopedTimeZone: sets the process's time zone (TZ) for one test and puts the old one back, so
// a test of local time sees the same clock changes on every machine. A zone database name
// ("Europe/Berlin") needs the tzdata package; Exists() tells whether it is there.
#include <string>

namespace Engine::Testing {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  // Whether the zone database has a file for the named zone.
  static bool Exists(const std::string& zone);

 private:
  bool _hadZone = false;
  std::string _oldZone;
};

}  // namespace Engine::Testing
