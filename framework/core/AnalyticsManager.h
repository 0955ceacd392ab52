#pragma once
// AnalyticsManager: the analytics hub. This first form has no sink: events go to listeners
// of OnLogEvent only. game_mode is the mode the game's events carry.
#include <map>
#include <string>

#include "framework/core/SafeEvent.h"

namespace ORBEX {

class AnalyticsManager {
 public:
  using Fields = std::map<std::string, std::string>;
  static void Log(const std::string& event_name, const std::string& value);
  static SafeEvent<void(const std::string&, const Fields&)>& OnLogEvent();
  static int game_mode();
  static void SetGameMode(int mode);
};

}  // namespace ORBEX
