/*
 * Registers the paired item type on top of CustomizeItemObject, exposing its left and right
 * objects by name; the base's own fields are not repeated here.
 */
#include "game/progression/DoubleCustomizeItemObject.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

const bool DoubleCustomizeItemObject::registered =
    Engine::TypeBuilder<DoubleCustomizeItemObject>("DoubleCustomizeItemObject")
        .Base<CustomizeItemObject>()
        .Field("leftSideObject", &DoubleCustomizeItemObject::leftSideObject)
        .Field("rightSideObject", &DoubleCustomizeItemObject::rightSideObject)
        .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
