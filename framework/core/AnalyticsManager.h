#pragma once
// AnalyticsManager: the one hub every analytics event of the program goes through. It checks
// the event name and hands the event to the sinks (OnLogEvent), on mobile platforms only. It
// also turns every change of the active scene into a "LogScreen" event; OnScreenViewLog hooks
// may rewrite the screen name or clear it to suppress the event.
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "framework/core/AnalyticsEvents.h"
#include "framework/core/AnalyticsFields.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

class AnalyticsManager {
 public:
  using Fields = AnalyticsFields;
  using EventHandler = SafeEvent<void(const std::string&, const Fields&)>;
  using ScreenViewHandler = SafeEvent<void(std::string&, Engine::Scene*)>;

  static constexpr char field_separator = ';';
  static constexpr char value_separator = ':';
  static constexpr std::size_t event_name_limit = 40;
  static constexpr const char* default_field_name = "message";
  static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

  static void Log(const std::string& event_name, const Fields& fields);
  // An empty value gives an event without fields, else the one field "message".
  static void Log(const std::string& event_name, const std::string& value);
  static void Log(const std::string& event_name, const char* value);
  static void Log(AnalyticsEvents event_name, const std::string& value);
  static void Log(const std::string& event_name, const std::string& field_name, AnalyticsValue value);
  static void Log(AnalyticsEvents event_name, const std::string& field_name, AnalyticsValue value);
  // The fields are parsed from the message (ConvertStringToFieldss).
  static void LogEvent(const std::string& event, const std::string& message);
  static void LogEvent(AnalyticsEvents event, const std::string& message);
  static void LogStartApplication();

  // "name:value;name:value" in the fields' order; the game keeps this text in preference keys.
  static std::string ConvertFieldsToString(const Fields& fields);
  static Fields ConvertStringToFieldss(const std::string& message);
  // Refuses (with a logged error) a name holding a blank, a colon or a full stop.
  static bool validateParam(const std::string& param);

  static EventHandler& OnLogEvent();
  static ScreenViewHandler& OnScreenViewLog();
  // Makes sure the active-scene changes are being logged from now on.
  static void WatchScreens();
  static int game_mode();
  static void SetGameMode(int mode);
};

}  // namespace ORBEX
