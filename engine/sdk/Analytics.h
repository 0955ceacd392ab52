#pragma once
// Analytics: the stand-in for the cloud analytics service. Every accepted event is appended
// as one JSON line to analytics.ndjson in the profile folder:
//   {"event":"level_up","params":{"level":3,"hero":"knight"},"time":12.5,"frame":750}
// and, when the settings name an endpoint, also posted there from a worker thread through
// the runtime's HTTP client (engine/io).
//
// The service's limits: event and parameter names are 1 to 40 characters (an event with a
// bad name is refused, a parameter with one is left out, each with a logged error); a text
// value longer than 100 characters is cut to its first 100. Lengths count UTF-8 characters.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AnalyticsParameter.h"
#include "engine/sdk/HttpTransport.h"

namespace Engine::Sdk {

class Analytics {
 public:
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxTextValueLength = 100;
  // The service's standard screen-view event and its parameters.
  static constexpr const char* EventScreenView = "screen_view";
  static constexpr const char* ParameterScreenClass = "screen_class";
  static constexpr const char* ParameterScreenName = "screen_name";

  // False when the event was refused.
  static bool LogEvent(std::string_view name);
  static bool LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
  static std::string FilePath();
  // Replaces the HTTP transport of the endpoint uploads (tests); call before the first event.
  static void SetTransport(std::shared_ptr<HttpTransport> transport);
  // Main thread, for tests and tools: runs frames until the upload queue is empty or the
  // real-time limit passes; false on time-out.
  static bool WaitForUploads(float timeoutSeconds);
};

// The first `limit` UTF-8 characters of a text (an invalid byte counts as one character).
std::string Utf8Prefix(std::string_view text, std::size_t limit);
std::size_t Utf8Length(std::string_view text);

}  // namespace Engine::Sdk
