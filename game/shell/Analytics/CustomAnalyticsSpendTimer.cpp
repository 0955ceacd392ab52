/*
 * Compares unscaled time with the milestone at the current index each frame and sends at most one
 * event. The list must run in ascending order of Seconds, because an entry is not looked at until
 * those before it are sent.
 */
#include "game/shell/Analytics/CustomAnalyticsSpendTimer.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"

namespace CustomAnalytics {

const bool CustomAnalyticsSpendTimer::registered =
    Engine::TypeBuilder<CustomAnalyticsSpendTimer>("CustomAnalyticsSpendTimer").Base<Engine::Behaviour>().Done();

void CustomAnalyticsSpendTimer::SetTimeSpends(std::vector<TimeSpends> timeSpends) {
  // An empty list leaves the timer idle rather than finished, so a later call can still fill it.
  if (!checkTimeSpends.empty()) return;
  checkTimeSpends = std::move(timeSpends);
  currentCheckTimeSpendIndex = 0;
}

void CustomAnalyticsSpendTimer::Update() {
  if (checkTimeSpends.empty()) return;
  if (currentCheckTimeSpendIndex >= static_cast<int>(checkTimeSpends.size())) {
    Engine::Object::Destroy(this);
    return;
  }
  const TimeSpends& next = checkTimeSpends[currentCheckTimeSpendIndex];
  if (Engine::Time::UnscaledTime() < next.Seconds) return;
  CustomAnalyticsService::SendTimeSpend(next.Milestone);
  ++currentCheckTimeSpendIndex;
  if (currentCheckTimeSpendIndex >= static_cast<int>(checkTimeSpends.size())) Engine::Object::Destroy(this);
}

}  // namespace CustomAnalytics
