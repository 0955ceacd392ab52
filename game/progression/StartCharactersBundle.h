#pragma once
// StartCharactersBundle: dresses the main menu's mannequins at start, each in a whole look
// drawn at random from the candidates without putting it back, so no two wear the same one
// (unless a look is listed twice). With fewer looks than mannequins the rest keep their
// authored look. A mannequin is named by its equip slots.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/FullCharacterSkinDataSO.h"

namespace Game::Scripts::Level {

class StartCharactersBundle : public Engine::Behaviour {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  std::vector<Engine::Ref<CustomizeCharacterSystem::CharacterEquipData>> manekens;
  std::vector<std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO>> fullCharacterSkinDataSos;
  std::shared_ptr<Infrastructure::CustomizeCharacterDatabase> customizeItemObjectsData;
};

}  // namespace Game::Scripts::Level
