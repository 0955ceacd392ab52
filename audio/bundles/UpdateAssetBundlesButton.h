#pragma once
// UpdateAssetBundlesButton: a button that refreshes the main manifest and reloads every held
// bundle behind a transition to the current scene, once: later clicks do nothing.
#include "audio/bundles/BundleBehaviour.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace ORBEX::AssetBundles {

class UpdateAssetBundlesButton : public BundleBehaviour, public Engine::UI::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  bool valid = false;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Init() override { valid = true; }

 private:
  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
