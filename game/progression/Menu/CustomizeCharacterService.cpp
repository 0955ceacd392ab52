/*
 * Dresses the menu character through one method, EquipCharacter, which Start runs and which is
 * also registered by name. It gets the equiper, loads the saved skin and hands the one to the
 * other.
 */
#include "game/progression/Menu/CustomizeCharacterService.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/CustomizeCharacterService.h"

namespace Game::Scripts::CustomizeCharacterSystem {

void CustomizeCharacterService::Start() { EquipCharacter(); }

void CustomizeCharacterService::EquipCharacter() {
  // The equiper is fetched first: when it is null, LoadSkin does not run either, so no default
  // items are saved for a character that cannot be dressed.
  if (CustomizeCharacterSystem::CharacterEquiper* equiper = CharacterEquiper()) equiper->EquipSkin(LoadSkin());
}

CharacterSkinData CustomizeCharacterService::LoadSkin() {
  std::string accessories, items;  // the menu sends no look
  // The namespace is needed, since the bare name would mean this class itself.
  return Infrastructure::CustomizeCharacterService::LoadSavedSkin(customizeItemObjectsData.get(), defaultSkin.get(),
                                                                  accessories, items);
}

CustomizeCharacterSystem::CharacterEquiper* CustomizeCharacterService::CharacterEquiper() {
  if (!characterEquiper) {
    // Both are checked because the equiper is built from references to them. A failure is not
    // remembered: the next call checks again, and logs again if something is still unset.
    if (!characterEquipData || !customizeItemObjectsData) {
      Engine::Log::Error("CustomizeCharacterService '" + GetGameObject()->Name() +
                         "': " + (!characterEquipData ? "no characterEquipData" : "no customizeItemObjectsData") +
                         " set, so the menu character is not dressed");
      return nullptr;
    }
    characterEquiper = std::make_unique<CustomizeCharacterSystem::CharacterEquiper>(*characterEquipData,
                                                                                    *customizeItemObjectsData);
  }
  return characterEquiper.get();
}

const bool CustomizeCharacterService::registered =
    Engine::TypeBuilder<CustomizeCharacterService>("CustomizeCharacterService")
        .Base<Engine::Behaviour>()
        .Field("characterEquipData", &CustomizeCharacterService::characterEquipData)
        .Field("customizeItemObjectsData", &CustomizeCharacterService::customizeItemObjectsData)
        .Field("defaultSkin", &CustomizeCharacterService::defaultSkin)
        .Method("EquipCharacter", &CustomizeCharacterService::EquipCharacter)
        .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
