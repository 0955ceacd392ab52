/*
 * Translates an event to its name and passes it to the hub's Log. It checks and writes no markers,
 * so callers that want an event sent once must do both themselves.
 */
#include "game/shell/Analytics/CustomAnalyticsSender.h"

namespace CustomAnalytics {

void CustomAnalyticsSender::SendAnalytics(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields) {
  ORBEX::AnalyticsManager::Log(Name(event), fields);
}

void CustomAnalyticsSender::SendAnalytics(AnalyticEvent event, const std::string& value) {
  ORBEX::AnalyticsManager::Log(Name(event), value);
}

void CustomAnalyticsSender::SendAnalytics(AnalyticEvent event) {
  ORBEX::AnalyticsManager::Log(Name(event), ORBEX::AnalyticsManager::Fields{});
}

}  // namespace CustomAnalytics
