/*
 * Ties each item kind to its text in one engine name table, which the conversions in both
 * directions consult.
 */
#include "game/progression/ItemType.h"

#include "engine/scene/EnumNames.h"

namespace Game::Scripts::Infrastructure {
namespace {

const bool names = Engine::EnumNames<ItemType>::Register({
    {ItemType::Weapon, "Weapon"},
    {ItemType::Pet, "Pet"},
});

}  // namespace

std::string ItemTypeName(ItemType type) { return Engine::EnumNames<ItemType>::Name(type); }

bool TryParseItemType(const std::string& name, ItemType& type) {
  return Engine::EnumNames<ItemType>::TryParse(name, type);
}

}  // namespace Game::Scripts::Infrastructure
