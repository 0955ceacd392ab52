/*
 * Turns a click into one scene switch through the scene loader; static registration binds the
 * three public fields to names in the type registry.
 */
#include "framework/game/GoToSceneButton.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {

const bool GoToSceneButton::registered = Engine::TypeBuilder<GoToSceneButton>("GoToSceneButton")
                                             .Base<PointerClickBase>()
                                             .Field("safeTarget", &GoToSceneButton::safeTarget)
                                             .Field("resetGameMode", &GoToSceneButton::resetGameMode)
                                             .Field("target", &GoToSceneButton::target)
                                             .Done();

void GoToSceneButton::Click(Engine::UI::PointerEventData*) {
  if (resetGameMode) AnalyticsManager::SetGameMode(0);
  // A non-empty safeTarget wins and the enumeration is the fallback. The -1 is a negative fade
  // duration, which selects the settings' transition duration.
  SceneLoaderBase::SwitchToScene(safeTarget.empty() ? SceneName(target) : safeTarget, -1);
}

}  // namespace ORBEX::SceneManagement
