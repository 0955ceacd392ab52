/*
 * Registers the look catalogue as a data asset and gives it the name its catalogue base asks for.
 * The two item lists are inherited members, registered here beside the default look so that one
 * asset fills all three.
 */
#include "game/progression/CustomizeCharacterDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

std::string CustomizeCharacterDatabase::CatalogueName() const { return "CustomizeCharacterDatabase"; }

const bool CustomizeCharacterDatabase::registered =
    Engine::TypeBuilder<CustomizeCharacterDatabase>("CustomizeCharacterDatabase")
        .Base<Engine::DataAsset>()
        .Field("customizeItemObjects", &CustomizeCharacterDatabase::customizeItemObjects)
        .Field("customizeMaterialItemDatasSo", &CustomizeCharacterDatabase::customizeMaterialItemDatasSo)
        .Field("defaultSkin", &CustomizeCharacterDatabase::defaultSkin)
        .Done();

}  // namespace Game::Scripts::Infrastructure
