/*
 * Ties the settings' members to the string names they are read and written under, and gives a new
 * settings object its two standard bundles. The registration runs during static initialization,
 * before any settings are loaded by name. The struct of one bundle is registered ahead of the
 * asset, because the asset's bundle list is made of such structs.
 */
#include "audio/bundles/BundlesSettingsData.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::AssetBundles {
namespace {

// The names are plain strings, so renaming a member leaves its key as it was; changing a key cuts
// off data saved under the old one. The chain stops at the first Add that returns false, and the
// asset is then not registered either.
const bool structs =
    Engine::StructFields<ManagedBundleSettings>::Add("path", &ManagedBundleSettings::path) &&
    Engine::StructFields<ManagedBundleSettings>::Add("versionFolder", &ManagedBundleSettings::versionFolder) &&
    Engine::StructFields<ManagedBundleSettings>::Add("allowRestartAfterErrorAttemts",
                                                     &ManagedBundleSettings::allowRestartAfterErrorAttemts) &&
    Engine::StructFields<ManagedBundleSettings>::Add("dependentScenesArray",
                                                     &ManagedBundleSettings::dependentScenesArray) &&
    Engine::StructFields<ManagedBundleSettings>::Add("dependentAllScenes",
                                                     &ManagedBundleSettings::dependentAllScenes) &&
    Engine::StructFields<ManagedBundleSettings>::Add("localized", &ManagedBundleSettings::localized) &&
    Engine::StructFields<ManagedBundleSettings>::Add("awakePrepare", &ManagedBundleSettings::awakePrepare) &&
    Engine::StructFields<ManagedBundleSettings>::Add("unloadOnOtherScenes",
                                                     &ManagedBundleSettings::unloadOnOtherScenes);

}  // namespace

BundlesSettingsData::BundlesSettingsData() {
  ManagedBundleSettings localizedBundle;
  localizedBundle.path = PathInfo(".locale", false);
  localizedBundle.localized = true;
  ManagedBundleSettings nonLocalized;
  nonLocalized.path = PathInfo("nonlanguage.locale", false);
  // The order counts: the positions match BundlesManager::localizedBundle (0) and
  // nonLocalizedBundle (1).
  bundles = {localizedBundle, nonLocalized};
}

using S = BundlesSettingsData;
// Has to stay below `structs`: statics of one source file are initialized in order of definition,
// and read too early it would still be false, which skips the builder.
const bool BundlesSettingsData::registered = structs &&
                                             Engine::TypeBuilder<S>("BundlesSettingsData")
                                                 .Field("manifest_state", &S::manifest_state)
                                                 .Field("update_manifest_delay", &S::update_manifest_delay)
                                                 .Field("debug_mode", &S::debug_mode)
                                                 .Field("wait_network_for_sounds", &S::wait_network_for_sounds)
                                                 .Field("global_bundle_storage_alernativePath",
                                                        &S::global_bundle_storage_alernativePath)
                                                 .Field("bundles", &S::bundles)
                                                 .Done();

}  // namespace ORBEX::AssetBundles
