/*
 * Makes the choice in Awake: a derived component's Init runs only where bundles are allowed, and
 * otherwise the component requests its own destruction.
 */
#include "audio/bundles/BundleBehaviour.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::AssetBundles {

const bool BundleBehaviour::registered =
    Engine::TypeBuilder<BundleBehaviour>("BundleBehaviour").Base<Engine::Behaviour>().Done();

void BundleBehaviour::Awake() {
  if (ORBEXSettings::AllowedAssetBundles()) Init();
  else Engine::Object::Destroy(this);
}

}  // namespace ORBEX::AssetBundles
