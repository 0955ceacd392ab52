#pragma once
// InitLocalization: the start-up hook (after the first scene, gated) that installs the
// built-in resource storage and makes the detected language ready. With the asset-bundle
// storage switched on it leaves the storage to that module.
namespace ORBEX::Localization {

class InitLocalization {
 public:
  static void Init();
};

}  // namespace ORBEX::Localization
