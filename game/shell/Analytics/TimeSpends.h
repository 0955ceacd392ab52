#pragma once
// TimeSpends: one time-spent milestone: its event, once this many seconds of unscaled time
// have passed since the application started.
#include "game/shell/Analytics/CustomAnalyticsEvents.h"

namespace CustomAnalytics {

struct TimeSpends {
  float Seconds = 0;
  AnalyticTimeSpendEvent Milestone = AnalyticTimeSpendEvent::Timespend_30_sec;
};

}  // namespace CustomAnalytics
