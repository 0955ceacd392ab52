#pragma once
// iCloudSaveManager: the cloud-synchronised key store of the device, which here is the
// preference store itself: the sync calls flush it, the getters and setters pass through.
#include <string>

namespace GameResources {

class iCloudSaveManager {
 public:
  static void Init();
  static void Synchronize();
  static void iCloudSync();
  static void iCloudSetInt(const std::string& key, int value);
  static int iCloudGetInt(const std::string& key, int defaultValue);
  static void iCloudSetFloat(const std::string& key, float value);
  static float iCloudGetFloat(const std::string& key, float defaultValue);
  static void iCloudSetString(const std::string& key, const std::string& value);
  static std::string iCloudGetString(const std::string& key, const std::string& defaultValue);
};

}  // namespace GameResources
