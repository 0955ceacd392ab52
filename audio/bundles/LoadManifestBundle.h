#pragma once
// LoadManifestBundle: the loader of the main manifest bundle (named after the platform
// folder). Its receivers get the manifest read from the bundle's "AssetBundleManifest" text,
// or null when the bundle, the asset or its text is missing or malformed; the bundle itself
// is let go at once, the manifest kept.
#include <functional>
#include <string>
#include <vector>

#include "audio/bundles/LoadAssetBundle.h"
#include "engine/bundle/BundleManifest.h"

namespace ORBEX::AssetBundles {

class LoadManifestBundle : public LoadAssetBundle {
 public:
  using ManifestHandler = std::function<void(Engine::BundleManifestPtr)>;

  LoadManifestBundle();
  // No update dialog and no retries: a start without the manifest goes on without it.
  explicit LoadManifestBundle(std::string url);

  // With a storage root: root + platform folder + "/" + the global version folder + "/"
  // (when set) + platform folder; without: streaming assets + "/" + platform folder + "/" +
  // platform folder.
  static std::string GetMainManifestURL();
  void OnManifest(ManifestHandler callback) { _onManifest.push_back(std::move(callback)); }

 protected:
  void OnLoadDoneReturn(Engine::AssetBundlePtr bundle) override;

 private:
  std::vector<ManifestHandler> _onManifest;
};

}  // namespace ORBEX::AssetBundles
