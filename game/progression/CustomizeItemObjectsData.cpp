/*
 * Registers a scene's look catalogue as a component and gives the shared catalogue code its name.
 */
#include "game/progression/CustomizeItemObjectsData.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

std::string CustomizeItemObjectsData::CatalogueName() const { return "CustomizeItemObjectsData"; }

// Only Component is named as the base here, so the two lists, which the class takes from
// CustomizeItemCatalogue, have to be registered on this type.
const bool CustomizeItemObjectsData::registered =
    Engine::TypeBuilder<CustomizeItemObjectsData>("CustomizeItemObjectsData")
        .Base<Engine::Component>()
        .Field("customizeItemObjects", &CustomizeItemObjectsData::customizeItemObjects)
        .Field("customizeMaterialItemDatasSo", &CustomizeItemObjectsData::customizeMaterialItemDatasSo)
        .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
