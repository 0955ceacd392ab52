/*
 * Decides whether each of the game's events may still go out. The send-once methods share one
 * order: look for the marker, send, then save the marker under the same key. The new-player mark
 * is kept in the same store and, together with the 5-minute marker, decides whether the milestone
 * timer is started.
 */
#include "game/shell/Analytics/CustomAnalyticsService.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/game/Scenes.h"
#include "game/shell/Analytics/CustomAnalyticsSaveBuffer.h"
#include "game/shell/Analytics/CustomAnalyticsSender.h"
#include "game/shell/Analytics/CustomAnalyticsSpendTimer.h"

namespace CustomAnalytics {

namespace {
// Held by the current runtime and not stored, so it starts false in each new runtime, while the
// new-player mark stays in the preferences.
struct LaunchState final : Engine::RuntimeSystem {
  bool firstApplicationLaunch = false;
};
LaunchState& State() { return Engine::Runtime::Current().GetSystem<LaunchState>(); }
}  // namespace

bool CustomAnalyticsService::IsNewPlayer() { return CustomAnalyticsSaveBuffer::IsNewPlayer(); }
bool CustomAnalyticsService::IsFirstApplicationLaunch() { return State().firstApplicationLaunch; }

void CustomAnalyticsService::SetFirstApplicationLaunch(bool firstLaunch) {
  // False is ignored and doesn't clear anything: a player marked new on an earlier launch remains
  // new.
  if (!firstLaunch) return;
  State().firstApplicationLaunch = true;
  CustomAnalyticsSaveBuffer::SaveAsNewPlayer();
}

// Rounds down, so 89.75 s gives 89.
int CustomAnalyticsService::LaunchedTimeSecond() { return static_cast<int>(std::floor(Engine::Time::UnscaledTime())); }

const std::vector<TimeSpends>& CustomAnalyticsService::TimeSpendsList() {
  // In ascending order of seconds, with the 5-minute entry last; InitializeSpendTimer takes that
  // entry's marker to mean that no milestone is left.
  static const std::vector<TimeSpends> list = {
      {30, AnalyticTimeSpendEvent::Timespend_30_sec},
      {60, AnalyticTimeSpendEvent::Timespend_1_min},
      {180, AnalyticTimeSpendEvent::Timespend_3_min},
      {300, AnalyticTimeSpendEvent::Timespend_5_min},
  };
  return list;
}

void CustomAnalyticsService::InitializeSpendTimer() {
  if (!IsNewPlayer() || CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticTimeSpendEvent::Timespend_5_min)) return;
  if (Engine::Runtime::Current().FindObjectOfType<CustomAnalyticsSpendTimer>()) return;
  Engine::GameObject* holder = Engine::GameObject::Create(CustomAnalyticsSpendTimer::ObjectName);
  // Keeps the timer's object through scene loads, since the milestones count from the start and
  // not from a scene's entry.
  Engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<CustomAnalyticsSpendTimer>()->SetTimeSpends(TimeSpendsList());
}

void CustomAnalyticsService::SendTimeSpend(AnalyticTimeSpendEvent milestone) {
  // Checked for each milestone, so one sent in an earlier run is skipped while later ones still
  // go.
  if (CustomAnalyticsSaveBuffer::IsHasSendEvent(milestone)) return;
  ORBEX::AnalyticsManager::Log(Name(milestone), ORBEX::AnalyticsManager::Fields{});
  CustomAnalyticsSaveBuffer::SaveSendEvent(milestone);
}

void CustomAnalyticsService::SendOpenSelectMapPanel() {
  if (CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent::OpenSelectMapPanel)) return;
  CustomAnalyticsSender::SendAnalytics(AnalyticEvent::OpenSelectMapPanel);
  CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent::OpenSelectMapPanel);
}

void CustomAnalyticsService::SendActivateCheckPointMap(int checkpointId) {
  // These fields are both the event's content and its marker key. Adding, renaming or reordering
  // one changes the key, and checkpoints already reported would be sent again.
  const ORBEX::AnalyticsManager::Fields fields{{"scene_name", CurrentSceneName()}, {"checkpoint_id", checkpointId}};
  if (CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent::ActivateCheckPoint, fields)) return;
  CustomAnalyticsSender::SendAnalytics(AnalyticEvent::ActivateCheckPoint, fields);
  CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent::ActivateCheckPoint, fields);
}

void CustomAnalyticsService::SendCompleteMap() {
  // Read once, so the check, the event and the marker all use the same scene.
  const std::string scene = CurrentSceneName();
  if (CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent::CompleteMap, scene)) return;
  CustomAnalyticsSender::SendAnalytics(AnalyticEvent::CompleteMap, scene);
  CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent::CompleteMap, scene);
}

void CustomAnalyticsService::SendCharacterDeath(AnalyticPlayerAfterDeath choice) {
  // No marker here: each death is reported, even with the same choice.
  CustomAnalyticsSender::SendAnalytics(AnalyticEvent::CharacterDeath,
                                       ORBEX::AnalyticsManager::Fields{{"continue_type", Name(choice)}});
}

std::string CustomAnalyticsService::CurrentSceneName() {
  Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // With no active scene the result is the name of Scenes::None, so callers needn't handle a null
  // scene.
  return ORBEX::SceneName(active ? ORBEX::SceneFromName(active->Name()) : ORBEX::Scenes::None);
}

}  // namespace CustomAnalytics
