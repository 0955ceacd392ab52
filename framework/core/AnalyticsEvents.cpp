/*
 * Turns an analytics event into the text it is logged under, through a switch over the
 * enumerators.
 */
#include "framework/core/AnalyticsEvents.h"

namespace ORBEX {

std::string AnalyticsEventName(AnalyticsEvents event) {
  switch (event) {
    case AnalyticsEvents::StartApplication: return "StartApplication";
    case AnalyticsEvents::CloseApplication: return "CloseApplication";
    case AnalyticsEvents::LogScreen: return "LogScreen";
    case AnalyticsEvents::Promo: return "Promo";
    case AnalyticsEvents::VersionApplication: return "VersionApplication";
    case AnalyticsEvents::Custom: return "Custom";
    case AnalyticsEvents::LevelComplete: return "LevelComplete";
    case AnalyticsEvents::DownloadFromServer: return "DownloadFromServer";
    case AnalyticsEvents::Notification: return "Notification";
  }
  // Reached by a value that has no enumerator, which is logged as its number: 5 gives "5".
  return std::to_string(static_cast<int>(event));
}

}  // namespace ORBEX
