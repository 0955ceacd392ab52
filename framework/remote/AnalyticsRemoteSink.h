#pragma once
// AnalyticsRemoteSink: forwards the hub's events to the cloud analytics service. Screen
// views are sampled per session: with the remote factor n, a session keeps them with
// probability 1/n, decided at start and again once the remote values are active.
#include <string>

#include "engine/sdk/AnalyticsParameter.h"
#include "framework/core/AnalyticsManager.h"

namespace ORBEX::AnalyticsLog {

class AnalyticsRemoteSink {
 public:
  static constexpr std::size_t event_param_name_limit = 40;
  static constexpr std::size_t param_value_length_limit = 100;
  static constexpr const char* default_field_name = "message";
  // Its first letter is the Cyrillic capital Es (U+0421): the key as the console holds it.
  static constexpr const char* screen_view_factor_key = "\u0421uttingScreenViewEvent";
  static constexpr const char* screen_class = "game.scene";

  // Runs once after the first scene has loaded.
  static void Subscribe();
  static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
  static void RefreshCollectScreenViewEvent();
  static void ReduceScreenViewEventsByFactor(int factor);
  static Engine::Sdk::AnalyticsParameter GetParameter(const std::string& name, const AnalyticsValue& value);

  static int screenViewReduceFactor();
  static bool collectScreenView();
};

}  // namespace ORBEX::AnalyticsLog
