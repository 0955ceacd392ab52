/*
 * Passes the window's requests on to the card page, and does nothing when no page is set.
 */
#include "game/progression/InventoryWiki.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI::Inventory {

const bool InventoryWiki::registered = Engine::TypeBuilder<InventoryWiki>("InventoryWiki")
                                           .Base<Engine::Behaviour>()
                                           .Field("inventoryWikiBrainrot", &InventoryWiki::inventoryWikiBrainrot)
                                           .Done();

void InventoryWiki::Initialize() {
  if (!inventoryWikiBrainrot) return;
  // Spawning comes first because the refresh only works on cards that exist. SpawnIcons appends
  // without clearing, so a second Initialize would add every card again.
  inventoryWikiBrainrot->SpawnIcons();
  inventoryWikiBrainrot->OpenByLevel();
  OpenBrainrotMenu();
}

void InventoryWiki::Open() { OpenBrainrotMenu(); }

void InventoryWiki::OpenBrainrotMenu() {
  if (!inventoryWikiBrainrot) return;
  inventoryWikiBrainrot->GetGameObject()->SetActive(true);
  inventoryWikiBrainrot->OpenByLevel();
}

}  // namespace Game::Scripts::UI::Inventory
