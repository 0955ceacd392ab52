/*
 * Turns the analytics enumerations into the texts they are sent under. The same texts serve as
 * marker keys in the preference store, so changing one both renames the event and makes its
 * earlier markers unfindable.
 */
#include "game/shell/Analytics/CustomAnalyticsEvents.h"

namespace CustomAnalytics {

std::string Name(AnalyticEvent event) {
  switch (event) {
    case AnalyticEvent::ActivateCheckPoint: return "ActivateCheckPoint";
    case AnalyticEvent::CompleteMap: return "CompleteMap";
    case AnalyticEvent::CharacterDeath: return "CharacterDeath";
    case AnalyticEvent::OpenSelectMapPanel: return "OpenSelectMapPanel";
  }
  // Reached only by a value outside the enumeration, which becomes its number: a cast 7 gives "7".
  // The switch has no default, so compilers can warn about a member left out.
  return std::to_string(static_cast<int>(event));
}

std::string Name(AnalyticPlayerAfterDeath choice) {
  switch (choice) {
    case AnalyticPlayerAfterDeath::Skip: return "Skip";
    case AnalyticPlayerAfterDeath::Resume: return "Resume";
  }
  return std::to_string(static_cast<int>(choice));
}

std::string Name(AnalyticTimeSpendEvent milestone) {
  switch (milestone) {
    case AnalyticTimeSpendEvent::Timespend_30_sec: return "Timespend_30_sec";
    case AnalyticTimeSpendEvent::Timespend_1_min: return "Timespend_1_min";
    case AnalyticTimeSpendEvent::Timespend_3_min: return "Timespend_3_min";
    case AnalyticTimeSpendEvent::Timespend_5_min: return "Timespend_5_min";
  }
  return std::to_string(static_cast<int>(milestone));
}

}  // namespace CustomAnalytics
