#pragma once
// BrainrotRarity: the rarity a brainrot's card shows for its level. The member names are the
// keys of the shown names ("rarity_" + name in the text tables) and stay as they are.
#include <string>

#include "engine/scene/EnumNames.h"

namespace Game::Scripts::UI::Inventory {

enum class BrainrotRarity { basic = 0, Common = 1, UnCommon = 2, Rare = 3, Epic = 4, Legendary = 5, Mythical = 6 };

// The member name ("Epic"); a number outside the enumeration gives its decimal form.
std::string BrainrotRarityName(BrainrotRarity rarity);
// The name shown to the player, from the text tables; the member name when the table lacks it.
std::string BrainrotRarityText(BrainrotRarity rarity);

}  // namespace Game::Scripts::UI::Inventory
