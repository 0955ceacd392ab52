#pragma once
// BundleLoadingProgress: a progress bar of one managed bundle: the fill of an image and a
// whole percentage ("50%"), a single space once the bundle is in; OnDone runs the frame after
// the value first reaches 1.
#include <string>

#include "audio/bundles/BundleBehaviour.h"
#include "audio/bundles/BundlesManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ORBEX::AssetBundles {

class BundleLoadingProgress : public BundleBehaviour {
 public:
  // "0%" to "99%" truncated, " " for 1.
  static std::string PercentText(float value);

  int bundle = BundlesManager::localizedBundle;
  Engine::Ref<Engine::UI::Image> progress;
  Engine::Ref<Engine::UI::Text> percent;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Init() override;
  void Update() override;
  virtual void OnDone() {}

  ManagedBundlePtr managedBundle;
  float lastValue = 0;

 private:
  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
