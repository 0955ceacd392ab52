/*
 * Builds the key of each send-once marker and writes or looks it up in the preference store. The
 * overloads reduce an event, with or without a parameter, to one text, and all end in Save or
 * HasKey. A save and its check must be given the same event and parameter, or the check misses the
 * marker.
 */
#include "game/shell/Analytics/CustomAnalyticsSaveBuffer.h"

#include "engine/scene/PlayerPrefs.h"

namespace CustomAnalytics {

using Engine::PlayerPrefs;

void CustomAnalyticsSaveBuffer::SaveAsNewPlayer() { Save(NewPlayerKey); }
bool CustomAnalyticsSaveBuffer::IsNewPlayer() { return HasKey(NewPlayerKey); }
// The 1 is only a placeholder: HasKey looks for the key and doesn't read the value.
void CustomAnalyticsSaveBuffer::Save(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
bool CustomAnalyticsSaveBuffer::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent event) { Save(Name(event)); }
bool CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent event) { return HasKey(Name(event)); }
void CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticTimeSpendEvent milestone) { Save(Name(milestone)); }
bool CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticTimeSpendEvent milestone) { return HasKey(Name(milestone)); }

void CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent event, const std::string& param) {
  Save(MarkerKey(event, param));
}
bool CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent event, const std::string& param) {
  return HasKey(MarkerKey(event, param));
}
void CustomAnalyticsSaveBuffer::SaveSendEvent(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields) {
  Save(MarkerKey(event, fields));
}
bool CustomAnalyticsSaveBuffer::IsHasSendEvent(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields) {
  return HasKey(MarkerKey(event, fields));
}

std::string CustomAnalyticsSaveBuffer::MarkerKey(AnalyticEvent event, const std::string& param) {
  return Name(event) + "_" + param;
}
std::string CustomAnalyticsSaveBuffer::MarkerKey(AnalyticEvent event, const ORBEX::AnalyticsManager::Fields& fields) {
  // Fields are turned into text first, so their order is part of the key: scene_name MainMenu,
  // then checkpoint_id 4, gives "ActivateCheckPoint_scene_name:MainMenu;checkpoint_id:4".
  return MarkerKey(event, ORBEX::AnalyticsManager::ConvertFieldsToString(fields));
}

}  // namespace CustomAnalytics
