#pragma once
// InventoryWiki: the wiki tab of the inventory window. At the window's start it spawns the
// cards and refreshes them, then shows the brainrot page and refreshes once more.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/InventoryWikiBrainrot.h"

namespace Game::Scripts::UI::Inventory {

class InventoryWiki : public Engine::Behaviour {
 public:
  void Initialize();
  void Open();
  void OpenBrainrotMenu();

  InventoryWikiBrainrot* Brainrots() const { return inventoryWikiBrainrot.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<InventoryWikiBrainrot> inventoryWikiBrainrot;
};

}  // namespace Game::Scripts::UI::Inventory
