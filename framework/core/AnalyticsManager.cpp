#include "framework/core/AnalyticsManager.h"

#include "engine/core/Runtime.h"

namespace ORBEX {
namespace {
struct AnalyticsState final : Engine::RuntimeSystem {
  SafeEvent<void(const std::string&, const AnalyticsManager::Fields&)> onLogEvent;
  int gameMode = 0;
};
AnalyticsState& State() { return Engine::Runtime::Current().GetSystem<AnalyticsState>(); }
}  // namespace

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
  Fields fields;
  if (!value.empty()) fields["message"] = value;
  State().onLogEvent.Invoke(event_name, fields);
}
SafeEvent<void(const std::string&, const AnalyticsManager::Fields&)>& AnalyticsManager::OnLogEvent() {
  return State().onLogEvent;
}
int AnalyticsManager::game_mode() { return State().gameMode; }
void AnalyticsManager::SetGameMode(int mode) { State().gameMode = mode; }

}  // namespace ORBEX
