#pragma once
// AnalyticsEvents: the framework's event names; an event is logged under the member's name.
#include <string>

namespace ORBEX {

enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

std::string AnalyticsEventName(AnalyticsEvents event);

}  // namespace ORBEX
