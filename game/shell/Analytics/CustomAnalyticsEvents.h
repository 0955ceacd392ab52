#pragma once
// The game's own analytics events and their values; an event or value is sent under its
// member's name, so the names are part of the data the analytics keep.
#include <string>

namespace CustomAnalytics {

enum class AnalyticEvent { ActivateCheckPoint = 0, CompleteMap = 1, CharacterDeath = 2, OpenSelectMapPanel = 3 };
enum class AnalyticPlayerAfterDeath { Skip = 1, Resume = 2 };
enum class AnalyticTimeSpendEvent {
  Timespend_30_sec = 0,
  Timespend_1_min = 1,
  Timespend_3_min = 2,
  Timespend_5_min = 3
};
// The kinds of purchase a purchase event would name; the game reports none yet.
enum class AnalyticPurchaseType {};

std::string Name(AnalyticEvent event);
std::string Name(AnalyticPlayerAfterDeath choice);
std::string Name(AnalyticTimeSpendEvent milestone);

}  // namespace CustomAnalytics
