#pragma once
// CustomAnalyticsSender: sends one of the game's own events to the analytics hub, under the
// event's member name: with fields, with a value (the one field "message"), or bare.
#include <string>

#include "framework/core/AnalyticsManager.h"
#include "game/shell/Analytics/CustomAnalyticsEvents.h"

namespace CustomAnalytics {

class CustomAnalyticsSender {
 public:
  static void SendAnalytics(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields);
  static void SendAnalytics(AnalyticEvent event, const std::string& value);
  static void SendAnalytics(AnalyticEvent event);
};

}  // namespace CustomAnalytics
