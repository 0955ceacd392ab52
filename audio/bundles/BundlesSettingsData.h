#pragma once
// BundlesSettingsData: the settings of the bundle store, a data asset loaded from the resource
// "AssetBundlesSettings": which checks use the main manifest, how often the manifest is
// refreshed, the alternative storage root, and the managed bundles. Only read while the
// project settings switch the store on.
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "framework/core/PathInfo.h"

namespace ORBEX::AssetBundles {

// Bit flags; a set Disabled bit switches the manifest off whatever else is set.
enum class ManifestLogic : int { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

struct BundleManifestStateExtension {
  // Every bit of `valid` is set in `current`.
  static bool HasState(ManifestLogic current, ManifestLogic valid) {
    return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
  }
};

// The editor data of one managed bundle.
struct ManagedBundleSettings {
  using IsDataStruct = void;
  static constexpr const char* globalVersionFolder = "gvf";
  static constexpr int infinityAttempts = 2147483647;

  PathInfo path;
  std::string versionFolder = globalVersionFolder;
  int allowRestartAfterErrorAttemts = 3;
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  bool localized = false;
  bool awakePrepare = false;
  bool unloadOnOtherScenes = false;
};

class BundlesSettingsData : public Engine::DataAsset {
 public:
  BundlesSettingsData();

  ManifestLogic manifest_state = ManifestLogic::Disabled;
  int update_manifest_delay = 7;  // days; 0 or less: every start with network
  bool debug_mode = false;
  bool wait_network_for_sounds = false;
  std::string global_bundle_storage_alernativePath;
  std::vector<ManagedBundleSettings> bundles;

  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
