#pragma once
// SendAnalyticsService: sends the game's analytics events to the framework's analytics hub
// (not in development builds, whose events would spoil the figures) and, in every build,
// logs "[Editor] SendCustomAnalytics: <event> <parameters as JSON>".
#include "game/shell/ISendAnalyticsService.h"

namespace Game::Scripts::Infrastructure {

class SendAnalyticsService final : public ISendAnalyticsService {
 public:
  void Send(const std::string& eventName, const ORBEX::AnalyticsManager::Fields& parameters) override;
};

}  // namespace Game::Scripts::Infrastructure
