#pragma once
// CustomizeCharacterDatabase: the catalogue of the character's look items (a data asset of the
// static data) with the default look, which fills every slot the saved look leaves open.
#include <memory>
#include <string>

#include "engine/scene/Resources.h"
#include "game/progression/CustomizeItemCatalogue.h"
#include "game/progression/FullCharacterSkinDataSO.h"

namespace Game::Scripts::Infrastructure {

class CustomizeCharacterDatabase : public Engine::DataAsset, public CustomizeCharacterSystem::CustomizeItemCatalogue {
 public:
  const std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO>& DefaultSkin() const { return defaultSkin; }
  void SetDefaultSkin(std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO> skin) {
    defaultSkin = std::move(skin);
  }

  static const bool registered;

 protected:
  std::string CatalogueName() const override;

 private:
  std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO> defaultSkin;
};

}  // namespace Game::Scripts::Infrastructure
