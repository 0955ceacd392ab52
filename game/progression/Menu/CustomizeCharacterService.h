#pragma once
// CustomizeCharacterService (the main menu's): the menu character, dressed at start in the saved
// look read against this component's own catalogue and default look (slots with nothing saved,
// or with an id the catalogue lacks, take the default item, which is saved over them). Its
// equiper, made on first use and kept with the scene, is the one the customization window
// dresses the menu character with.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/FullCharacterSkinDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeCharacterService : public Engine::Behaviour {
 public:
  void EquipCharacter();
  CharacterSkinData LoadSkin();
  // Null while the component has no equip slots or catalogue set.
  CustomizeCharacterSystem::CharacterEquiper* CharacterEquiper();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Ref<CharacterEquipData> characterEquipData;
  std::shared_ptr<Infrastructure::CustomizeCharacterDatabase> customizeItemObjectsData;
  std::shared_ptr<FullCharacterSkinDataSO> defaultSkin;
  std::unique_ptr<CustomizeCharacterSystem::CharacterEquiper> characterEquiper;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
