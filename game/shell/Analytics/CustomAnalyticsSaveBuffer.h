#pragma once
// CustomAnalyticsSaveBuffer: the send-once markers of the analytics events in the preference
// store. A marker is the event's name alone, or "<event>_<parameter>" with the parameter an
// enumeration member's name or the fields' text ("key:value;key:value", in insertion order).
// Only a marker's presence counts; markers go with the store's next save (no flush of their own).
#include <string>

#include "framework/core/AnalyticsManager.h"
#include "game/shell/Analytics/CustomAnalyticsEvents.h"

namespace CustomAnalytics {

class CustomAnalyticsSaveBuffer {
 public:
  static constexpr const char* NewPlayerKey = "newPlayer";

  static void SaveAsNewPlayer();
  static bool IsNewPlayer();
  static void Save(const std::string& key);
  static bool HasKey(const std::string& key);

  static void SaveSendEvent(AnalyticEvent event);
  static bool IsHasSendEvent(AnalyticEvent event);
  static void SaveSendEvent(AnalyticTimeSpendEvent milestone);
  static bool IsHasSendEvent(AnalyticTimeSpendEvent milestone);
  static void SaveSendEvent(AnalyticEvent event, const std::string& param);
  static bool IsHasSendEvent(AnalyticEvent event, const std::string& param);
  static void SaveSendEvent(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields);
  static bool IsHasSendEvent(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields);

  static std::string MarkerKey(AnalyticEvent event, const std::string& param);
  static std::string MarkerKey(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields);
};

}  // namespace CustomAnalytics
