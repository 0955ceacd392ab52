/*
 * Passes the hub's events on to the analytics service. A startup hook calls Subscribe, which
 * attaches Log to the hub and makes the first sampling decision; Log guards Send, which builds the
 * parameters and drops screen views when the session is not sampled. The factor and the decision
 * live in a system of the current runtime, so Send and the refresh functions need a running one.
 */
#include "framework/remote/AnalyticsRemoteSink.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/Analytics.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/RemoteConfig.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::AnalyticsLog {
namespace {

using Engine::Sdk::Analytics;
using Engine::Sdk::AnalyticsParameter;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// The defaults keep all screen views until a factor above 1 is known.
struct SinkState final : Engine::RuntimeSystem {
  int screenViewReduceFactor = 1;
  bool collectScreenView = true;
};
SinkState& State() { return Engine::Runtime::Current().GetSystem<SinkState>(); }

// The constant exists for its initializer, which registers the hook during static initialization.
const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "AnalyticsRemoteSink.Subscribe",
                                         [] { AnalyticsRemoteSink::Subscribe(); });

// Text of nothing but blanks gives an empty string. For " a b " the first kept index is 1 and the
// last is 3, so 3 characters remain.
std::string TrimmedText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void Send(const std::string& event, const AnalyticsManager::Fields& fields) {
  const std::string name = Engine::Sdk::Utf8Prefix(event, AnalyticsManager::event_name_limit);
  if (fields.empty()) {
    Analytics::LogEvent(name);
    return;
  }
  std::vector<AnalyticsParameter> parameters;
  if (name == "LogScreen") {
    if (!State().collectScreenView) return;
    const AnalyticsValue* screen = fields.Find(AnalyticsRemoteSink::default_field_name);
    // Ends in Log's handler: the event is reported in the debug log and not sent.
    if (!screen) throw std::invalid_argument("a screen event without \"message\"");
    parameters.emplace_back(Analytics::ParameterScreenClass, AnalyticsRemoteSink::screen_class);
    parameters.emplace_back(Analytics::ParameterScreenName, AnalyticsValueText(*screen));
    // The message field already went out as the screen name, so only the other fields are added.
    for (const auto& [field, value] : fields)
      if (field != AnalyticsRemoteSink::default_field_name)
        parameters.push_back(AnalyticsRemoteSink::GetParameter(field, value));
    Analytics::LogEvent(Analytics::EventScreenView, parameters);
    return;
  }
  for (const auto& [field, value] : fields) parameters.push_back(AnalyticsRemoteSink::GetParameter(field, value));
  Analytics::LogEvent(name, parameters);
}

}  // namespace

void AnalyticsRemoteSink::Subscribe() {
  Engine::Log::Info("ORBEX remote services: initializing the analytics sink");
  // Removing the handler first keeps a repeated Subscribe from attaching it twice and sending each
  // event twice.
  AnalyticsManager::OnLogEvent() -= &AnalyticsRemoteSink::Log;
  AnalyticsManager::OnLogEvent() += &AnalyticsRemoteSink::Log;
  AnalyticsManager::WatchScreens();
  RefreshCollectScreenViewEvent();
  Services::RemoteConfig::Update(&AnalyticsRemoteSink::RefreshCollectScreenViewEvent);
}

// Catches everything, so a bad event cannot disturb the code that logged it.
void AnalyticsRemoteSink::Log(const std::string& event, const AnalyticsManager::Fields& fields) {
  try {
    Send(event, fields);
  } catch (const std::exception& e) {
    ORBEXDebugExtensions::Exception(ORBEXDebug::Analytics, "AnalyticsRemoteSink " + event, e);
  } catch (...) {
    ORBEXDebugExtensions::UnknownException(ORBEXDebug::Analytics, "AnalyticsRemoteSink " + event);
  }
}

void AnalyticsRemoteSink::RefreshCollectScreenViewEvent() {
  SinkState& state = State();
  // The local factor serves as the fallback for the remote value.
  const int factor = Services::RemoteConfig::GetInt(screen_view_factor_key, state.screenViewReduceFactor, false);
  // A factor of 1 or less, zero and negatives included, keeps screen views without a draw. With 4,
  // only a drawn 0 keeps them, one session in four.
  state.collectScreenView = factor <= 1 || Engine::Random::Range(0, factor) == 0;
}

// Draws again at once, so the decision can change in the middle of a session.
void AnalyticsRemoteSink::ReduceScreenViewEventsByFactor(int factor) {
  State().screenViewReduceFactor = factor;
  RefreshCollectScreenViewEvent();
}

// Reduces the hub's value types to integer, double and text; an empty value becomes the integer 0.
// Text is trimmed before it is cut, so surrounding blanks do not use up the 100 allowed.
AnalyticsParameter AnalyticsRemoteSink::GetParameter(const std::string& name, const AnalyticsValue& value) {
  return std::visit(
      [&](const auto& v) -> AnalyticsParameter {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return {name, std::int64_t{0}};
        // A 64-bit value goes as it is: the service takes 64-bit integers.
        else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
          return {name, std::int64_t{v}};
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return {name, static_cast<double>(v)};
        else return {name, Engine::Sdk::Utf8Prefix(TrimmedText(v), param_value_length_limit)};
      },
      value);
}

int AnalyticsRemoteSink::screenViewReduceFactor() { return State().screenViewReduceFactor; }
bool AnalyticsRemoteSink::collectScreenView() { return State().collectScreenView; }

}  // namespace ORBEX::AnalyticsLog
