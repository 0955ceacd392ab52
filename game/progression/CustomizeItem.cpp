/*
 * Registers three component types and their stored fields with the engine while static data is
 * initialised, before main code asks for them by name. Each registration names its base, so
 * CustomizeItemObject and CustomizeItemObjectAccessory build on the fields declared once on
 * CustomizeItem.
 */
#include "game/progression/CustomizeItem.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Conflict = CustomizeItem::ConflictData;
// Statics in one source file are initialised from top to bottom, so the nested struct's fields are
// added before CustomizeItem registers the conflictItemsData field that holds it.
const bool conflictFields = Engine::StructFields<Conflict>::Add("removeItems", &Conflict::removeItems) &&
                            Engine::StructFields<Conflict>::Add("removeAccessories", &Conflict::removeAccessories);

}  // namespace

const bool CustomizeItem::registered = Engine::TypeBuilder<CustomizeItem>("CustomizeItem")
                                           .Base<Engine::Component>()
                                           .Field("itemDataSo", &CustomizeItem::itemDataSo)
                                           .Field("conflictItemsData", &CustomizeItem::conflictItemsData)
                                           .Done();

const bool CustomizeItemObject::registered =
    Engine::TypeBuilder<CustomizeItemObject>("CustomizeItemObject").Base<CustomizeItem>().Done();

const bool CustomizeItemObjectAccessory::registered = Engine::TypeBuilder<CustomizeItemObjectAccessory>(
                                                          "CustomizeItemObjectAccessory")
                                                          .Base<CustomizeItemObject>()
                                                          .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
