/*
 * Hooks the localisation set-up into the phase after scene load, where it gives
 * LocalizationManager a new LocalizationResources unless the settings enable asset-bundle storage.
 */
#include "framework/core/InitLocalization.h"

#include <memory>

#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationResources.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"

namespace ORBEX::Localization {
namespace {

const bool hook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "InitLocalization.Init",
                                         &InitLocalization::Init);

}  // namespace

void InitLocalization::Init() {
  // Comes before the settings check so that it is reported on both paths.
  AwakeStatic::Done("InitLocalization");
  if (ORBEXSettings::settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Languages::Language::None);
}

}  // namespace ORBEX::Localization
