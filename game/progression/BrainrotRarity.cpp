/*
 * Turns a rarity into its member name and into the text shown to the player, using the name both
 * to build the text-table key and as the fallback.
 */
#include "game/progression/BrainrotRarity.h"

#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::UI::Inventory {
namespace {

// The exact spelling reaches the text tables: UnCommon asks for the key "rarity_UnCommon".
const bool names = Engine::EnumNames<BrainrotRarity>::Register({
    {BrainrotRarity::basic, "basic"},
    {BrainrotRarity::Common, "Common"},
    {BrainrotRarity::UnCommon, "UnCommon"},
    {BrainrotRarity::Rare, "Rare"},
    {BrainrotRarity::Epic, "Epic"},
    {BrainrotRarity::Legendary, "Legendary"},
    {BrainrotRarity::Mythical, "Mythical"},
});

}  // namespace

std::string BrainrotRarityName(BrainrotRarity rarity) { return Engine::EnumNames<BrainrotRarity>::Name(rarity); }

std::string BrainrotRarityText(BrainrotRarity rarity) {
  const std::string name = BrainrotRarityName(rarity);
  return ORBEX::LocalizationManager::GetString("rarity_" + name, name);
}

}  // namespace Game::Scripts::UI::Inventory
