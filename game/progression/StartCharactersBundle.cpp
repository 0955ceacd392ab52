/*
 * Pairs mannequins, in list order, with looks drawn from a shrinking copy of the candidates, and
 * equips each look through a temporary CharacterEquiper. The registration at the end lets scene
 * data fill the three fields that Start reads.
 */
#include "game/progression/StartCharactersBundle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/CharacterEquiper.h"

namespace Game::Scripts::Level {

void StartCharactersBundle::Start() {
  if (!customizeItemObjectsData) {
    Engine::Log::Error("StartCharactersBundle '" + GetGameObject()->Name() +
                       "': no customizeItemObjectsData, so the mannequins keep their authored looks");
    return;
  }
  // Stopping at the shorter list keeps the draw from running dry: 3 mannequins and 2 looks give
  // two rounds, on 2 and then 1 candidates.
  const std::size_t count = std::min(manekens.size(), fullCharacterSkinDataSos.size());
  auto candidates = fullCharacterSkinDataSos;
  for (std::size_t index = 0; index < count; ++index) {
    // Relies on the integer Range leaving out its upper end, as an offset equal to the size could
    // not be dereferenced.
    const auto at = candidates.begin() + Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Copied out first, because the erase below invalidates the iterator.
    const std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO> look = *at;
    candidates.erase(at);
    // The look has already left the candidates here, so a missing mannequin still uses one up.
    if (!manekens[index] || !look) continue;
    CustomizeCharacterSystem::CharacterEquiper(*manekens[index], *customizeItemObjectsData).EquipSkin(*look);
  }
}

const bool StartCharactersBundle::registered = Engine::TypeBuilder<StartCharactersBundle>("StartCharactersBundle")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("manekens", &StartCharactersBundle::manekens)
                                                   .Field("fullCharacterSkinDataSos",
                                                          &StartCharactersBundle::fullCharacterSkinDataSos)
                                                   .Field("customizeItemObjectsData",
                                                          &StartCharactersBundle::customizeItemObjectsData)
                                                   .Done();

}  // namespace Game::Scripts::Level
