#pragma once
// ICustomizeCharacterService: the player's saved look and its two skin strings, read against
// the look catalogue of the static data.
#include <string>

namespace Game::Scripts::CustomizeCharacterSystem {
struct CharacterSkinData;
}
namespace Game::Scripts::Infrastructure {
class CustomizeCharacterDatabase;
}

namespace Game::Scripts::Infrastructure {

class ICustomizeCharacterService {
 public:
  virtual ~ICustomizeCharacterService() = default;
  // The saved look, with its accessory and item strings written to the two out values.
  virtual CustomizeCharacterSystem::CharacterSkinData LoadSkin(std::string& outAccessories, std::string& outItems) = 0;
  virtual CustomizeCharacterSystem::CharacterSkinData LoadSkinSync(const std::string& accessories,
                                                                   const std::string& skin) = 0;
  virtual CustomizeCharacterDatabase* GetCustomizeCharacterDatabase() = 0;
};

}  // namespace Game::Scripts::Infrastructure
