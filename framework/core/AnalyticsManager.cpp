/*
 * Routes analytics events and screen views to whatever handlers are attached. The Log and LogEvent
 * overloads all end in the one taking a name and fields, which checks the name, prints in the
 * editor and calls the handlers on mobile platforms. Handlers and the game mode live in a system
 * of the current runtime, reached through State, whose first use also starts watching scene
 * changes. A scene change calls the screen handlers and then logs a LogScreen event by the same
 * route.
 */
#include "framework/core/AnalyticsManager.h"

#include <charconv>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Analytics.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX {
namespace {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

struct AnalyticsState final : Engine::RuntimeSystem {
  AnalyticsManager::EventHandler onLogEvent;
  AnalyticsManager::ScreenViewHandler onScreenViewLog;
  int gameMode = 0;
};

void OnActiveSceneChanged(Engine::Scene*, Engine::Scene* next);

AnalyticsState& State() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // Must be read before GetSystem, after which the system exists and the first use could no longer
  // be told apart. Subscribing once matters, as a second subscription would log each screen twice.
  const bool first = runtime.FindSystem<AnalyticsState>() == nullptr;
  AnalyticsState& state = runtime.GetSystem<AnalyticsState>();
  // The hub watches scene changes from its first use on.
  if (first) Engine::SceneManager::ActiveSceneChanged().Add(&OnActiveSceneChanged);
  return state;
}

// A missing scene and the loader's placeholder scene are not screens and are skipped. A positive
// game mode is appended to the name, so scene "Level" in mode 2 is reported as "Level_2"; mode 0
// leaves it plain.
void OnActiveSceneChanged(Engine::Scene*, Engine::Scene* next) {
  if (!next || next->Name() == SceneManagement::SceneLoaderBase::none_scene) return;
  std::string name = next->Name();
  AnalyticsState& state = State();
  if (state.gameMode > 0) name += "_" + std::to_string(state.gameMode);
  // Catching here lets the LogScreen event below go out even when a screen handler throws.
  try {
    state.onScreenViewLog.Invoke(name, next);
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::Analytics, "OnScreenViewLog", e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::Analytics, "OnScreenViewLog");
  }
  // The screen handlers have already run for an unnamed scene; just the event is left out.
  if (name.empty()) return;
  AnalyticsManager::Log(AnalyticsEventName(AnalyticsEvents::LogScreen), AnalyticsManager::Fields{{"message", name}});
}

// Signs and exponents are refused, as is a second stop. Empty text and a lone "." pass, so the
// caller has to deal with those itself.
bool AllDigitsWithAtMostOneStop(const std::string& text, bool& hasStop) {
  hasStop = false;
  for (char c : text) {
    if (c == '.') {
      if (hasStop) return false;
      hasStop = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Picks the type from the text: "12" becomes a 32-bit integer and "1.5" a float, while "-3" stays
// text because of its sign. A number that does not fit, such as "3000000000", also falls through
// to text, so no value is lost to overflow.
AnalyticsValue ParseFieldValue(const std::string& text) {
  bool hasStop = false;
  if (text.empty() || !AllDigitsWithAtMostOneStop(text, hasStop)) return text;
  const char* end = text.data() + text.size();
  if (hasStop) {
    float number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec == std::errc() && ptr == end) return number;
  } else {
    std::int32_t number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec == std::errc() && ptr == end) return number;
  }
  return text;
}

std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // At the end of the text stop equals the size, so start moves one past it and the loop ends.
  // Neighbouring separators give an empty stretch, which is not stored.
  while (start <= text.size()) {
    std::size_t stop = text.find(separator, start);
    if (stop == std::string::npos) stop = text.size();
    if (stop > start) parts.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return parts;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The name's length is counted in characters, not bytes, and is checked on all platforms. The
// editor prints the event before checking characters, so a refused name still shows up in the log.
// Those character checks run in the editor alone, and handlers are called just on mobile
// platforms.
void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
  if (event_name.empty() || Engine::Sdk::Utf8Length(event_name) > event_name_limit) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Analytics, "Invalid parameter name: Param names can be 1.." +
                                                           std::to_string(event_name_limit) + " characters long!");
    return;
  }
  if (Engine::Application::IsEditor()) {
    ORBEXDebugExtensions::Log(ORBEXDebug::Analytics, event_name + " " + ConvertFieldsToString(fields));
    if (!validateParam(event_name)) return;
    for (const auto& field : fields)
      if (!validateParam(field.first)) return;
  }
  if (!Engine::Application::IsMobilePlatform()) return;
  AnalyticsState& state = State();
  if (!state.onLogEvent) return;
  // A handler's exception is logged and stops here, so code that logs an event need not guard
  // against it.
  try {
    state.onLogEvent.Invoke(event_name, fields);
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::Analytics, "Log Event", e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::Analytics, "Log Event");
  }
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
  // An empty value sends the event with no fields rather than with an empty default field.
  Log(event_name, value.empty() ? Fields{} : Fields{{default_field_name, value}});
}
void AnalyticsManager::Log(const std::string& event_name, const char* value) {
  // A null pointer is turned into empty text first, because building a std::string from null is
  // undefined.
  Log(event_name, std::string(value ? value : ""));
}
void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& value) {
  Log(AnalyticsEventName(event_name), value);
}
void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name, AnalyticsValue value) {
  Log(event_name, Fields{{field_name, std::move(value)}});
}
void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& field_name, AnalyticsValue value) {
  Log(AnalyticsEventName(event_name), field_name, std::move(value));
}
// Unlike Log with a text value, which keeps the text whole under the default field, this splits
// the message into named fields.
void AnalyticsManager::LogEvent(const std::string& event, const std::string& message) {
  Log(event, message.empty() ? Fields{} : ConvertStringToFieldss(message));
}
void AnalyticsManager::LogEvent(AnalyticsEvents event, const std::string& message) {
  LogEvent(AnalyticsEventName(event), message);
}
void AnalyticsManager::LogStartApplication() { Log(AnalyticsEventName(AnalyticsEvents::StartApplication), Fields{}); }

// Types are not written: a text value "12" read back by ConvertStringToFieldss becomes an integer.
std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += field_separator;
    text += name + value_separator + AnalyticsValueText(value);
  }
  return text;
}

AnalyticsManager::Fields AnalyticsManager::ConvertStringToFieldss(const std::string& message) {
  Fields fields;
  for (const std::string& piece : SplitDroppingEmpty(message, field_separator)) {
    // A piece with a name but nothing after its separator yields one part, so it is taken as a
    // bare value. A piece made of separators alone yields none and is dropped.
    const std::vector<std::string> parts = SplitDroppingEmpty(piece, value_separator);
    if (parts.size() == 1) {
      // A later bare piece replaces an earlier one.
      fields.Set(default_field_name, parts[0]);
    } else if (parts.size() >= 2) {
      // Trimming comes first because a space would fail the digit test and leave " 12" as text.
      // Parts after the second are ignored, and the name is used untrimmed.
      fields.Set(parts[0], ParseFieldValue(Trimmed(parts[1])));
    }
  }
  return fields;
}

// The test looks for a space, a colon or a full stop; other characters pass.
bool AnalyticsManager::validateParam(const std::string& param) {
  if (param.find_first_of(" :.") == std::string::npos) return true;
  ORBEXDebugExtensions::Error(ORBEXDebug::Analytics,
                              "Invalid parameter name: Param names may only contain alphanumeric characters and "
                              "underscores '_', and must start with an alphabetic character.\nName: " +
                                  param);
  return false;
}

// Attaching a handler goes through State, so it also starts the scene watch.
AnalyticsManager::EventHandler& AnalyticsManager::OnLogEvent() { return State().onLogEvent; }
AnalyticsManager::ScreenViewHandler& AnalyticsManager::OnScreenViewLog() { return State().onScreenViewLog; }
// Called for State's side effect, for when screens should be logged before anything else uses the
// manager.
void AnalyticsManager::WatchScreens() { State(); }
int AnalyticsManager::game_mode() { return State().gameMode; }
// Logs nothing itself; the new mode shows in the name from the next scene change on.
void AnalyticsManager::SetGameMode(int mode) { State().gameMode = mode; }

}  // namespace ORBEX
