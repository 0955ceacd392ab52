#pragma once
// ItemType: the kind of an inventory item. Its member names are stored in the item data files.
#include <string>

namespace Game::Scripts::Infrastructure {

enum class ItemType { Weapon = 1, Pet = 4 };

std::string ItemTypeName(ItemType type);
// False for a text that names no member.
bool TryParseItemType(const std::string& name, ItemType& type);

}  // namespace Game::Scripts::Infrastructure
