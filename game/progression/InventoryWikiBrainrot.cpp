/*
 * Fills the wiki page with one card per brainrot config and keeps the cards in step with what the
 * player owns. SpawnIcons builds _icons in config order, and the refreshes pair card and config by
 * that index. OpenByLevel opens the owned cards, writes the counter and ends in SetIconsParametrs,
 * which sets each owned card by copies and level and also runs on every level-up while the page is
 * enabled. The services come through Inject and may be null.
 */
#include "game/progression/InventoryWikiBrainrot.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/BrainrotsConfig.h"

namespace Game::Scripts::UI::Inventory {

const bool InventoryWikiBrainrot::registered = [] {
  Engine::InjectionRegistry::Register(&InventoryWikiBrainrot::Inject);
  return Engine::TypeBuilder<InventoryWikiBrainrot>("InventoryWikiBrainrot")
      .Base<Engine::Behaviour>()
      .Field("prefab", &InventoryWikiBrainrot::prefab)
      .Field("content", &InventoryWikiBrainrot::content)
      .Field("counterText", &InventoryWikiBrainrot::counterText)
      .Field("brainrotsIcons", &InventoryWikiBrainrot::brainrotsIcons)
      .Done();
}();

void InventoryWikiBrainrot::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IBrainrotService> brainrots;
  std::shared_ptr<Infrastructure::IInventoryService> inventory;
  std::shared_ptr<Infrastructure::ILevelService> levels;
  // A service that cannot be resolved stays null, and the methods below check for that instead of
  // failing here.
  container.TryResolve(brainrots);
  container.TryResolve(inventory);
  container.TryResolve(levels);
  Construct(std::move(brainrots), std::move(inventory), std::move(levels));
}

void InventoryWikiBrainrot::Construct(std::shared_ptr<Infrastructure::IBrainrotService> brainrotService,
                                      std::shared_ptr<Infrastructure::IInventoryService> inventoryService,
                                      std::shared_ptr<Infrastructure::ILevelService> levelService) {
  // Unsubscribes from the old level service while the pointer to it is still held; after the
  // assignments below the handler could no longer be removed from it.
  OnDisable();
  _brainrotService = std::move(brainrotService);
  _inventoryService = std::move(inventoryService);
  _levelService = std::move(levelService);
  // An OnEnable that came before the injection found no level service and did not subscribe, so an
  // active page catches up here. An inactive one subscribes when it is enabled.
  if (IsActiveAndEnabled()) OnEnable();
}

void InventoryWikiBrainrot::OnEnable() {
  // _listening keeps the handler from being added twice. It is true only with a level service set,
  // which is why OnDisable can use the pointer unchecked.
  if (_listening || !_levelService) return;
  _levelService->AddOnLevelUp({this, &InventoryWikiBrainrot::SetIconsParametrs});
  _listening = true;
}

void InventoryWikiBrainrot::OnDisable() {
  if (!_listening) return;
  _levelService->RemoveOnLevelUp({this, &InventoryWikiBrainrot::SetIconsParametrs});
  _listening = false;
}

const std::vector<std::shared_ptr<Infrastructure::Configs::BrainrotsConfig>>* InventoryWikiBrainrot::Configs() const {
  return _brainrotService ? &_brainrotService->GetAllConfigs() : nullptr;
}

void InventoryWikiBrainrot::Initialize() {
  SpawnIcons();
  OpenByLevel();
}

void InventoryWikiBrainrot::SpawnIcons() {
  const auto* configs = Configs();
  if (!configs) {
    Engine::Log::Warning("InventoryWikiBrainrot: no brainrot service was injected; the wiki has no cards");
    return;
  }
  if (!prefab) {
    Engine::Log::Error("InventoryWikiBrainrot: no card template (prefab); the wiki has no cards");
    return;
  }
  // Stopping at the first failed card, rather than skipping it, keeps _icons[i] paired with config
  // i for the cards already made.
  for (const auto& config : *configs) {
    Engine::GameObject* made = Engine::Instantiate(*prefab, content ? content->GetTransform() : GetTransform());
    auto* card = made ? made->GetComponent<BrainrotWikiIcon>() : nullptr;
    if (!card) {
      Engine::Log::Error("InventoryWikiBrainrot: the card template " + prefab->Path() + " made no BrainrotWikiIcon");
      return;
    }
    // Named after its brainrot, so a card can be found by the id it shows.
    made->SetName(config->Id);
    card->Initialize(config);
    _icons.emplace_back(card);
  }
}

void InventoryWikiBrainrot::OpenByLevel() {
  const auto* configs = Configs();
  const int cards = static_cast<int>(_icons.size());
  int owned = 0;
  if (configs && _inventoryService) {
    // Bounded by both lists, as cards may be fewer than configs after a failed spawn. A card that
    // is gone is skipped and not counted as owned.
    for (int i = 0; i < cards && i < static_cast<int>(configs->size()); ++i) {
      if (!_icons[i] || !_inventoryService->HasItem((*configs)[i]->Id, 1)) continue;
      // Called again for each owned card on every refresh, so Open has to bear repeated calls.
      _icons[i]->Open(_levelService);
      ++owned;
    }
  }
  // With 3 of 10 cards owned this reads "3/10"; without an inventory service it reads "0/10".
  if (counterText) counterText->SetText(std::to_string(std::clamp(owned, 0, cards)) + "/" + std::to_string(cards));
  SetIconsParametrs();
}

const BrainrotsIcon* InventoryWikiBrainrot::Entry(int level) {
  if (level >= 0 && level < static_cast<int>(brainrotsIcons.size())) return &brainrotsIcons[level];
  // Each refresh asks for entries card by card, so the flag limits the error to one per page
  // object.
  if (!_reportedShortList) {
    Engine::Log::Error("InventoryWikiBrainrot: brainrotsIcons has " + std::to_string(brainrotsIcons.size()) +
                       " entries, one per level 0.." + std::to_string(kFinalLevel) + " is needed");
    _reportedShortList = true;
  }
  return nullptr;
}

void InventoryWikiBrainrot::SetIconsParametrs() {
  const auto* configs = Configs();
  if (!configs || !_inventoryService || !_levelService) return;
  for (int i = 0; i < static_cast<int>(_icons.size()) && i < static_cast<int>(configs->size()); ++i) {
    const std::string& id = (*configs)[i]->Id;
    BrainrotWikiIcon* card = _icons[i].Get();
    // Cards of brainrots the player does not own are left untouched.
    if (!card || !_inventoryService->HasItem(id, 1)) continue;
    const int count = _inventoryService->GetItemQuantity(id);
    const int level = _levelService->GetCurrentLevel(id);
    if (level >= 0 && level < kFinalLevel) {
      const BrainrotsIcon* entry = Entry(level);
      const BrainrotsIcon* next = Entry(level + 1);
      // Both entries are required even where only the first is used. At the last level before
      // kFinalLevel the next one is entry kFinalLevel, so the list needs kFinalLevel + 1 entries;
      // a shorter one leaves the card unchanged.
      if (!entry || !next) continue;
      // If the level asked for 3 copies, a count of 2 would show progress and 3 would offer the
      // claim. Level 0 is also what an item without a stored level reports, so its claim is the
      // first opening and not a level-up.
      if (count < kCopiesToClaim[level]) card->SetIconParametr(count, *entry);
      else if (level == 0) card->FirstTimeOpenBrainrot(*entry, *next, _levelService);
      else card->SetIconLevelUp(*entry, *next, _levelService);
    } else if (level == kFinalLevel && count >= kCopiesToClaim.back()) {
      // There is no next level here, so only the count is shown. With fewer copies than the last
      // threshold, or a level outside 0..kFinalLevel, the card keeps its previous state.
      if (const BrainrotsIcon* entry = Entry(level)) card->SetIconParametr(count, *entry);
    }
  }
}

}  // namespace Game::Scripts::UI::Inventory
