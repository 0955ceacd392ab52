/*
 * Looks the sprite up by bundle index and name through one refresh, run on enabling and on each
 * language-loaded event while subscribed.
 */
#include "audio/bundles/ImageFromBundle.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::AssetBundles {

const bool ImageFromBundle::registered = Engine::TypeBuilder<ImageFromBundle>("ImageFromBundle")
                                             .Base<BundleBehaviour>()
                                             .Field("sprite_name", &ImageFromBundle::sprite_name)
                                             .Field("bundle", &ImageFromBundle::bundle)
                                             .Done();

bool ImageFromBundle::Localized() const {
  const auto managed = BundlesManager::GetBundle(bundle);
  return managed && managed->localized;
}

void ImageFromBundle::OnEnable() {
  // The language is a filler, since Refresh ignores its argument.
  Refresh(Languages::Language::None);
  if (Localized()) Localization::LocalizationManager::OnLanguageLoaded().Add({this, &ImageFromBundle::Refresh});
}

void ImageFromBundle::OnDisable() {
  // Not tied to Localized(), so a handler added earlier goes even if the bundle's answer has
  // changed since.
  Localization::LocalizationManager::OnLanguageLoaded().Remove({this, &ImageFromBundle::Refresh});
}

void ImageFromBundle::Refresh(Languages::Language) {
  const auto managed = BundlesManager::GetBundle(bundle);
  std::shared_ptr<Engine::Sprite> sprite;
  // Leaves before the image is touched, which is what keeps the old picture when the bundle or the
  // sprite is not there.
  if (!managed || !managed->TryLoadAsset(sprite_name, sprite)) return;
  if (auto* image = GetComponent<Engine::UI::Image>()) image->SetSprite(std::move(sprite));
}

}  // namespace ORBEX::AssetBundles
