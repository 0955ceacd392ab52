/*
 * Registers the button with the engine's type registry and passes one armed click on to the bundle
 * manager.
 */
#include "audio/bundles/UpdateAssetBundlesButton.h"

#include "audio/bundles/BundlesManager.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX::AssetBundles {

const bool UpdateAssetBundlesButton::registered =
    Engine::TypeBuilder<UpdateAssetBundlesButton>("UpdateAssetBundlesButton").Base<BundleBehaviour>().Done();

void UpdateAssetBundlesButton::OnPointerClick(Engine::UI::PointerEventData&) {
  if (!valid) return;
  // Cleared before the refresh, so a click during it is refused.
  valid = false;
  BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace ORBEX::AssetBundles
