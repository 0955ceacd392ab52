/*
 * Init looks up the managed bundle by its index, and Update polls that bundle's progress, touching
 * the image and text only when the value has changed. The image and the text are each optional.
 */
#include "audio/bundles/BundleLoadingProgress.h"

#include "audio/bundles/BundlesManager.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX::AssetBundles {

const bool BundleLoadingProgress::registered = Engine::TypeBuilder<BundleLoadingProgress>("BundleLoadingProgress")
                                                   .Base<BundleBehaviour>()
                                                   .Field("bundle", &BundleLoadingProgress::bundle)
                                                   .Field("progress", &BundleLoadingProgress::progress)
                                                   .Field("percent", &BundleLoadingProgress::percent)
                                                   .Done();

std::string BundleLoadingProgress::PercentText(float value) {
  if (value == 1.0f) return " ";
  // The cast cuts off the fraction, so 0.999 gives "99%" and "100%" is not shown for a value below
  // 1.
  return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

void BundleLoadingProgress::Init() { managedBundle = BundlesManager::GetBundle(bundle); }

void BundleLoadingProgress::Update() {
  // An index without a managed bundle leaves the bar as it was set up.
  if (!managedBundle) return;
  const float value = managedBundle->progress();
  if (value == lastValue) return;
  if (auto* image = progress.Get()) image->SetFillAmount(value);
  if (auto* text = percent.Get()) text->SetText(PercentText(value));
  if (value == 1.0f) {
    // The call runs a frame later, when this component may be gone, so it holds a Ref and checks
    // it instead of capturing a bare pointer.
    Engine::Ref<BundleLoadingProgress> self(this);
    NextFrameCall::Add([self] {
      if (auto* alive = self.Get()) alive->OnDone();
    });
  }
  lastValue = value;
}

}  // namespace ORBEX::AssetBundles
