#pragma once
// TimeExtensions: clock texts of a time in seconds. Seconds are floored, so a clock never
// shows ":60" (59.6 s is "00:59"); minutes and hours are whole by construction. Hours are
// not capped: 100 hours print as "100:00".
#include <string>

namespace Additions::Extensions {

class TimeExtensions {
 public:
  static std::string SecondsToMinutesSecondsTimeStringFormat(float time);  // "mm:ss"
  static std::string SecondsToHoursMinTimeStringFormat(float time);        // "hh:mm"
  static std::string SecondsToFullTimeStringFormat(float time);            // "hh:mm:ss"
};

}  // namespace Additions::Extensions
