#pragma once
// BundlesManager: the registry of managed bundles. The store is switched by the project
// setting asset_bundle_storage_enabled (off by default); while it is off settings() is null,
// the start-up hook returns at once and the hidden-menu button reloads nothing. Its settings
// load from the resource "AssetBundlesSettings" on first use, with the defaults when the
// resource is missing.
#include <memory>
#include <string>
#include <vector>

#include "audio/bundles/BundlesSettingsData.h"
#include "audio/bundles/ManagedBundle.h"

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace ORBEX::AssetBundles {

class BundlesManager {
 public:
  static constexpr int localizedBundle = 0;
  static constexpr int nonLocalizedBundle = 1;

  static BundlesSettingsData* settings();
  // Start-up hook after the first scene: fetches the manifest, then registers the bundles.
  static void StaticAwake();
  static ManagedBundlePtr GetBundle(int index);
  static ManagedBundlePtr GetBundle(const std::string& postfix);
  static int CountBundles();
  static void LoadForNextScene(int bundleIndex, ManagedBundle::BundleHandler completed);
  static void LoadAsync(int bundleIndex, ManagedBundle::BundleHandler completed);
  // Refreshes the manifest, then reloads every held bundle behind a transition to the current
  // scene.
  static void UpdateAndReloadAllBundles();
  static void ReloadAllBundlesAndScene();
  static void ReloadAllBundlesAndScene(Engine::BundleManifestPtr manifest);
  static void PrepareLoaders(Engine::BundleManifestPtr manifest);
  static void ZeroSceneUnload(Engine::Scene* scene);
  static void PrepareNext(Engine::AssetBundlePtr bundle);
  static int prepareNowIndex();
  static void AddReloadBundlesToHiddenMenu(Engine::Transform* parent);

 private:
  static void Init();
};

}  // namespace ORBEX::AssetBundles
