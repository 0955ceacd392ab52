#pragma once
// LocalizationBundlesStorage: the start-up hook (after the first scene, gated) that installs
// the bundle-fed sound storage when the project settings switch the bundle store on.
namespace ORBEX::AssetBundles {

class LocalizationBundlesStorage {
 public:
  static void Init();
};

}  // namespace ORBEX::AssetBundles
