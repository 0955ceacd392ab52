/*
 * Registers the accessory item type with the engine's type registry during static initialisation,
 * chaining it to CustomizeItemDataSO so that accessoryType adds to the base type's data. An
 * accessory whose data names no slot keeps AccessoryType::None.
 */
#include "game/progression/CustomizeAccessoryObjectDataSO.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

const bool CustomizeAccessoryObjectDataSO::registered = Engine::TypeBuilder<CustomizeAccessoryObjectDataSO>(
                                                            "CustomizeAccessoryObjectDataSO")
                                                            .Base<CustomizeItemDataSO>()
                                                            .Field("accessoryType",
                                                                   &CustomizeAccessoryObjectDataSO::accessoryType)
                                                            .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
