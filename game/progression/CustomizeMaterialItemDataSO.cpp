/*
 * Registers the recolouring item, adding a colour and a texture to the keys of its base item.
 */
#include "game/progression/CustomizeMaterialItemDataSO.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

// Both keys have usable defaults: the colour starts as opaque white (1, 1, 1, 1) and the texture
// as null, so readers of GetTexture() must expect null.
const bool CustomizeMaterialItemDataSO::registered = Engine::TypeBuilder<CustomizeMaterialItemDataSO>(
                                                         "CustomizeMaterialItemDataSO")
                                                         .Base<CustomizeItemDataSO>()
                                                         .Field("color", &CustomizeMaterialItemDataSO::color)
                                                         .Field("texture", &CustomizeMaterialItemDataSO::texture)
                                                         .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
