/*
 * Registers the object item, adding one flag to the keys of its base item.
 */
#include "game/progression/CustomizeObjectDataSO.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

// Only removeEars is data and it defaults to false; UseEars() is worked out from the item's kind.
const bool CustomizeObjectDataSO::registered = Engine::TypeBuilder<CustomizeObjectDataSO>("CustomizeObjectDataSO")
                                                   .Base<CustomizeItemDataSO>()
                                                   .Field("removeEars", &CustomizeObjectDataSO::removeEars)
                                                   .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
