#pragma once
// LanguageBundleProgress: the language button's download progress. While the bundle of a newly
// chosen language downloads, the button's own flag greys and a second image, the target
// language's flag, fills with the download's progress; once the bundle is in, the button is
// white again and the progress image hidden. Its image and text default to the first ones
// among the button's children.
#include <memory>

#include "audio/bundles/BundleLoadingProgress.h"
#include "framework/core/LangButton.h"
#include "framework/core/Languages.h"

namespace ORBEX::AssetBundles {

class LocalizationBundles;

class LanguageBundleProgress : public BundleLoadingProgress {
 public:
  static constexpr Engine::Color waitingTint{0.5f, 0.5f, 0.5f, 1.0f};

  Engine::Ref<Localization::LangButton> langButton;

 protected:
  void Init() override;
  void Start() override;
  void OnDestroy() override;
  void OnDone() override;

 private:
  void OnTargetChanged(Languages::Language target);
  Engine::UI::Image* ButtonImage() const;

  std::weak_ptr<LocalizationBundles> _storage;
  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
