#pragma once
// ISendAnalyticsService: the game's injectable analytics sender. Windows send "Open_panel"
// through it; the game's analytics layer implements it.
#include <string>

#include "framework/core/AnalyticsManager.h"

namespace Game::Scripts::Infrastructure {

class ISendAnalyticsService {
 public:
  virtual ~ISendAnalyticsService() = default;
  virtual void Send(const std::string& eventName, const ORBEX::AnalyticsManager::Fields& parameters) = 0;
};

}  // namespace Game::Scripts::Infrastructure
