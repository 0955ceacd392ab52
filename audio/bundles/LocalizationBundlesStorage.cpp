/*
 * Registers the hook from a namespace-scope constant, so it is in place before start-up phases
 * run; with the store switched off, Init creates no bundle storage.
 */
#include "audio/bundles/LocalizationBundlesStorage.h"

#include "audio/bundles/LocalizationBundles.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::AssetBundles {
namespace {

const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "LocalizationBundlesStorage.Init",
                                         &LocalizationBundlesStorage::Init);

}  // namespace

void LocalizationBundlesStorage::Init() {
  // Called ahead of the settings check, so it runs with the store off too.
  AwakeStatic::Done("LocalizationBundlesStorage");
  if (!ORBEXSettings::settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(LocalizationBundles::Create(), Languages::Language::None);
}

}  // namespace ORBEX::AssetBundles
