/*
 * Passes the parameters to the hub as they are, and builds a JSON object from them for the log
 * line.
 */
#include "game/shell/SendAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Game::Scripts::Infrastructure {

void SendAnalyticsService::Send(const std::string& eventName, const ORBEX::AnalyticsManager::Fields& parameters) {
  if (!Engine::Application::IsDevelopmentBuild()) ORBEX::AnalyticsManager::Log(eventName, parameters);
  // Starting from an object makes an event without parameters log {} instead of null.
  nlohmann::json fields = nlohmann::json::object();
  for (const auto& [key, value] : parameters) fields[key] = ORBEX::AnalyticsValueText(value);
  Engine::Log::Info("[Editor] SendCustomAnalytics: " + eventName + " " + fields.dump());
}

}  // namespace Game::Scripts::Infrastructure
