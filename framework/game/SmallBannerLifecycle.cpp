/*
 * Gives the banner a position per scene and installs these rules at start-up through a hook that
 * runs after the scene load phase begins.
 */
#include "framework/game/SmallBannerLifecycle.h"

#include <memory>

#include "framework/ads/AdsManager.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/StartupHooks.h"
#include "framework/game/Scenes.h"

namespace ORBEX::ADS {
namespace {

const bool startupHook = StartupHooks::Register(StartupPhase::AfterSceneLoad, "SmallBannerLifecycle.StaticAwake",
                                                [] { SmallBannerLifecycle::StaticAwake(); });

}  // namespace

SmallBannerLifecycle::SmallBannerLifecycle()
    : position_override_scenes{{SceneName(Scenes::MainMenu), AdPosition::TopCenter},
                               {SceneName(Scenes::GameSceneRozudKrelo), AdPosition::BottomCenter}} {}

// Scenes without an entry in the map fall through to the base class's answer. The lookup is by
// exact name, case included, unlike SceneFromName.
SmallBannerLifecycle::AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) {
  auto it = position_override_scenes.find(scene_name);
  return it != position_override_scenes.end() ? it->second : SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

// Installs a new shared instance on each call, so it is meant to be reached through the start-up
// hook above.
void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done("SmallBannerLifecycle");
  AdsManager::InstallBannerLifecycle(std::make_shared<SmallBannerLifecycle>());
}

}  // namespace ORBEX::ADS
