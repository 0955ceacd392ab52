#pragma once
// CustomizeCharacterService: turns the saved look into a look to put on, with its two skin
// strings for the other players of a room, and received skin strings back into a look. Slots
// the saved or received look leaves open, or names with an id the catalogue lacks, take the
// default look's item (LoadSkin also saves that default over the slot).
//
// Skin strings are records "Name:id;" in ascending enumeration order: the accessory string
// names accessory slots, the skin string the other slot kinds ("Hair:2;HairColor:5;"). A
// malformed received record is logged and skipped; the rest of the look still applies.
#include <memory>
#include <string>
#include <vector>

#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/FullCharacterSkinDataSO.h"
#include "game/progression/ICustomizeCharacterService.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Infrastructure {

struct AccessoryData {
  CustomizeCharacterSystem::AccessoryType Key = CustomizeCharacterSystem::AccessoryType::None;
  int Id = 0;
};

struct SkinData {
  CustomizeCharacterSystem::CharacterCustomizeItemType Key = CustomizeCharacterSystem::CharacterCustomizeItemType::None;
  int Id = 0;
};

class CustomizeCharacterService : public ICustomizeCharacterService {
 public:
  explicit CustomizeCharacterService(std::shared_ptr<IStaticDataService> staticDataService);

  CustomizeCharacterSystem::CharacterSkinData LoadSkin(std::string& outAccessories, std::string& outItems) override;
  CustomizeCharacterSystem::CharacterSkinData LoadSkinSync(const std::string& accessories,
                                                           const std::string& skin) override;
  CustomizeCharacterDatabase* GetCustomizeCharacterDatabase() override;

  // The saved look read against a catalogue and default look (either may be null), as LoadSkin
  // does; the menu character reads it against its own.
  static CustomizeCharacterSystem::CharacterSkinData LoadSavedSkin(
      CustomizeCharacterDatabase* database, const CustomizeCharacterSystem::FullCharacterSkinDataSO* defaultSkin,
      std::string& outAccessories, std::string& outItems);
  static std::vector<AccessoryData> ParseAccessorySkins(const std::string& text);
  static std::vector<SkinData> ParseSkins(const std::string& text);

 private:
  std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO> DefaultSkin();

  std::shared_ptr<IStaticDataService> _staticDataService;
};

}  // namespace Game::Scripts::Infrastructure
