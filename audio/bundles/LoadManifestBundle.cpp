/*
 * Finds the address of the platform's main manifest, has the base loader fetch the bundle, and
 * turns the result into one call per queued receiver. Both constructors end in the same
 * one-attempt setup. When the base class reports the end of the load, the bundle's text is parsed
 * and the receivers run, with null after a failure.
 */
#include "audio/bundles/LoadManifestBundle.h"

#include "audio/bundles/BundlesManager.h"
#include "engine/core/Application.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::AssetBundles {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

LoadManifestBundle::LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
  AllowUpdateApp(false);
  AllowRestartAfterError(0);
}

std::string LoadManifestBundle::GetMainManifestURL() {
  const auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  const std::string platform = PathInfo::GetPlatformFolderName();
  const PathInfo path(bundle ? bundle->path.prefix : std::string(PathInfo::main_project_folder), platform);
  return path.Path(Languages::Language::None, Engine::Application::StreamingAssetsPath(), platform,
                   ORBEXSettings::settings().global_assets_version_folder(), false, false);
}

void LoadManifestBundle::OnLoadDoneReturn(Engine::AssetBundlePtr bundle) {
  Engine::BundleManifestPtr manifest;
  if (bundle) {
    // Either failure leaves manifest null: an unread text never reaches Parse, and a failed Parse
    // assigns null itself.
    std::string text, error;
    if (!bundle->TryLoadText(Engine::BundleManifest::assetName, text))
      ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles,
                                  "The manifest bundle " + bundle_url() + " holds no AssetBundleManifest");
    else if (!(manifest = Engine::BundleManifest::Parse(text, error)))
      ORBEXDebugExtensions::Error(ORBEXDebug::AssetBundles, "The manifest of " + bundle_url() + ": " + error);
    bundle->Unload(false);
  }
  // The list is emptied before the calls, so a receiver that registers another one cannot disturb
  // this loop; the newcomer waits for the next load.
  const auto receivers = std::move(_onManifest);
  _onManifest.clear();
  for (const auto& receiver : receivers) {
    // Caught per receiver, so one that throws does not keep the manifest from the rest.
    try {
      receiver(manifest);
    } catch (const std::exception& e) {
      ORBEXDebugExtensions::Exception(ORBEXDebug::AssetBundles, "A manifest receiver", e);
    } catch (...) {
      ORBEXDebugExtensions::UnknownException(ORBEXDebug::AssetBundles, "A manifest receiver");
    }
  }
}

}  // namespace ORBEX::AssetBundles
