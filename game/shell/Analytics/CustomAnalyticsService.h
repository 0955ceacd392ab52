#pragma once
// CustomAnalyticsService: the game's own analytics events with their send-once rules:
//   OpenSelectMapPanel      once per installation (the map-selection panel shown)
//   ActivateCheckPoint      {"scene_name", "checkpoint_id"}, once per scene and checkpoint
//   CompleteMap             the scene's name as its value, once per scene
//   CharacterDeath          {"continue_type": Skip|Resume}, every time
//   Timespend_*             30 s, 1, 3 and 5 min of unscaled time after the start, once per
//                           installation and only for a player marked new on the first launch
// The markers live in the preference store (CustomAnalyticsSaveBuffer); erasing the store
// lets every event be sent again. Main thread.
#include <vector>

#include "game/shell/Analytics/CustomAnalyticsEvents.h"
#include "game/shell/Analytics/TimeSpends.h"

namespace CustomAnalytics {

class CustomAnalyticsService {
 public:
  static bool IsNewPlayer();
  static bool IsFirstApplicationLaunch();
  static void SetFirstApplicationLaunch(bool firstLaunch);
  // Unscaled seconds since the start, cut to a whole number.
  static int LaunchedTimeSecond();
  static const std::vector<TimeSpends>& TimeSpendsList();

  // Starts the milestone walk on a persistent object, for a new player whose last milestone
  // is not sent yet; a walk already running is kept.
  static void InitializeSpendTimer();
  static void SendTimeSpend(AnalyticTimeSpendEvent milestone);
  static void SendOpenSelectMapPanel();
  static void SendActivateCheckPointMap(int checkpointId);
  static void SendCompleteMap();
  static void SendCharacterDeath(AnalyticPlayerAfterDeath choice);
  static void SendCharacterDeathAndSkip() { SendCharacterDeath(AnalyticPlayerAfterDeath::Skip); }
  static void SendCharacterDeathAndResume() { SendCharacterDeath(AnalyticPlayerAfterDeath::Resume); }

  // The active scene's name when it is one of the build's scenes, else "None".
  static std::string CurrentSceneName();
};

}  // namespace CustomAnalytics
