#pragma once
// CustomAnalyticsSpendTimer: walks the time-spent milestones in order as the unscaled time
// since the start passes them, one milestone a frame, and removes itself after the last.
// It lives on a persistent object, so scene loads do not stop it.
#include <vector>

#include "engine/core/Component.h"
#include "game/shell/Analytics/TimeSpends.h"

namespace CustomAnalytics {

class CustomAnalyticsSpendTimer final : public Engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "CustomAnalyticsSpendTimer";

  // Taken only while it has no milestones, so a running walk is never restarted.
  void SetTimeSpends(std::vector<TimeSpends> timeSpends);
  int CurrentIndex() const { return currentCheckTimeSpendIndex; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  std::vector<TimeSpends> checkTimeSpends;
  int currentCheckTimeSpendIndex = 0;
};

}  // namespace CustomAnalytics
