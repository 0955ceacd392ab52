#pragma once
// ImageFromBundle: puts a sprite of a managed bundle on the image of its object whenever it is
// enabled, and, for a bundle of one file per language, again whenever a language has loaded,
// so the picture follows the language. Without such a sprite the image keeps what it shows.
#include <string>

#include "audio/bundles/BundleBehaviour.h"
#include "audio/bundles/BundlesManager.h"
#include "framework/core/Languages.h"

namespace ORBEX::AssetBundles {

class ImageFromBundle : public BundleBehaviour {
 public:
  std::string sprite_name;
  int bundle = BundlesManager::localizedBundle;

  // The argument is the loaded language; the sprite is looked up whatever it is.
  void Refresh(Languages::Language language);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Init() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Localized() const;
  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
