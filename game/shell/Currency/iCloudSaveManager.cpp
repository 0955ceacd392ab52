/*
 * Passes a cloud store's calls on to PlayerPrefs, so keys written here are the same keys that
 * direct users of the preferences see. The setters do not save by themselves; a caller that needs
 * the value flushed follows them with one of the sync calls.
 */
#include "game/shell/Currency/iCloudSaveManager.h"

#include "engine/scene/PlayerPrefs.h"

namespace GameResources {

using Engine::PlayerPrefs;

// Sets nothing up: it saves, exactly like the two calls below.
void iCloudSaveManager::Init() { PlayerPrefs::Save(); }
void iCloudSaveManager::Synchronize() { PlayerPrefs::Save(); }
void iCloudSaveManager::iCloudSync() { PlayerPrefs::Save(); }
void iCloudSaveManager::iCloudSetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
int iCloudSaveManager::iCloudGetInt(const std::string& key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}
void iCloudSaveManager::iCloudSetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
float iCloudSaveManager::iCloudGetFloat(const std::string& key, float defaultValue) {
  return PlayerPrefs::GetFloat(key, defaultValue);
}
void iCloudSaveManager::iCloudSetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
}
std::string iCloudSaveManager::iCloudGetString(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

}  // namespace GameResources
