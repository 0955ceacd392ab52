/*
 * Builds a pool of switched-off look items once, then on every tick moves them between the pool
 * and the checkpoints' display places. An item's own active flag is the sole record of its state:
 * off means free, on means shown. InstantiateItems and the take-back pass in SetBateItems switch
 * items off, and HasFreeItem and GetFreeItem read that flag. The catalogue and the count have to
 * be set before Initialize runs, since it makes the pool straight away.
 */
#include "game/gameplay/BateItemsStarter.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/BateItemPlaces.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/CustomizeItemObjectsData.h"

namespace Starter::Implementations {

using Game::Scripts::CheckpointSystem::Checkpoint;
using Game::Scripts::CustomizeCharacterSystem::CustomizeItem;
using Game::Scripts::CustomizeCharacterSystem::CustomizeItemDataSO;

const bool BateItemsStarter::registered = Engine::TypeBuilder<BateItemsStarter>("BateItemsStarter")
                                              .Base<Engine::Behaviour>()
                                              .Field("updateInterval", &BateItemsStarter::updateInterval)
                                              .Field("starterPoint", &BateItemsStarter::starterPoint)
                                              .Field("customizeItemObjectsData",
                                                     &BateItemsStarter::customizeItemObjectsData)
                                              .Field("maxCount", &BateItemsStarter::maxCount)
                                              .Done();

// The pool is made before the starter is looked up, so items exist even when there is none.
void BateItemsStarter::Initialize() {
  InstantiateItems();
  const auto& starter = GetStarter();
  if (!starter) return;
  // Held by value: RemoveStarterObject below changes the starter's own list, which would upset a
  // loop running over it.
  const auto candidates = starter->StarterObjects();
  for (const Engine::Ref<Checkpoint>& checkpoint : candidates) {
    Game::Scripts::Level::BateItemPlaces* places = checkpoint ? checkpoint->BateItemPlaces() : nullptr;
    if (!places || !places->IsActive()) starter->RemoveStarterObject(checkpoint.Get());
  }
}

void BateItemsStarter::InstantiateItems() {
  _bateItems.clear();
  if (!customizeItemObjectsData) {
    Engine::Log::Error("BateItemsStarter on '" + GetGameObject()->Name() + "': no look catalogue; no bait items");
    return;
  }
  // Drawing until maxCount distinct items would never end with a smaller catalogue: count
  // what the kinds offer first.
  std::set<const CustomizeItemDataSO*> available;
  // Collected by settings asset, so two catalogue entries sharing one asset count once, just as
  // the drawing loop below treats them.
  for (CustomizeItem* item : customizeItemObjectsData->CustomizeItemObjects()) {
    const auto& data = item ? item->CustomizeItemData() : nullptr;
    if (data && std::find(canUseItemsType.begin(), canUseItemsType.end(), data->GetCharacterCustomizeItemType()) !=
                    canUseItemsType.end())
      available.insert(data.get());
  }
  // With hair, shoes and face in the catalogue and maxCount 6, two assets qualify, so wanted is 2.
  // A maxCount of zero or less makes nothing.
  const int wanted = std::min(maxCount, static_cast<int>(available.size()));
  if (wanted < maxCount)
    Engine::Log::Warning("BateItemsStarter on '" + GetGameObject()->Name() + "': the catalogue has " +
                         std::to_string(available.size()) + " distinct items of the bait kinds, fewer than " +
                         std::to_string(maxCount));
  std::set<const CustomizeItemDataSO*> made;
  // Draws with rejection: an unusable pick costs another round, and only a stored copy brings the
  // loop nearer its end.
  while (static_cast<int>(_bateItems.size()) < wanted) {
    // The kind is drawn first and the item second, so each kind is equally likely per draw however
    // many items it has.
    const ItemType kind =
        canUseItemsType[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(canUseItemsType.size())))];
    CustomizeItem* pick = customizeItemObjectsData->GetRandomItem(kind);
    // Duplicates are judged by the template's settings asset, not by the object.
    if (!pick || !pick->CustomizeItemData() || made.count(pick->CustomizeItemData().get())) continue;
    Engine::GameObject* copy = Engine::Instantiate(*pick->GetGameObject(), GetTransform());
    CustomizeItem* item = copy ? copy->GetComponent<CustomizeItem>() : nullptr;
    if (!item) continue;
    // Switched off means free; a copy left on would never be handed out.
    copy->SetActive(false);
    made.insert(pick->CustomizeItemData().get());
    _bateItems.emplace_back(item);
  }
}

// A reference that has become null counts as not free, so lost items are passed over.
bool BateItemsStarter::HasFreeItem() const {
  return std::any_of(_bateItems.begin(), _bateItems.end(), [](const Engine::Ref<CustomizeItem>& item) {
    return item && !item->GetGameObject()->ActiveSelf();
  });
}

CustomizeItem* BateItemsStarter::GetFreeItem() const {
  std::vector<CustomizeItem*> free;
  for (const Engine::Ref<CustomizeItem>& item : _bateItems)
    if (item && !item->GetGameObject()->ActiveSelf()) free.push_back(item.Get());
  // Leaving here also keeps the random index from being drawn out of an empty range.
  if (free.empty()) return nullptr;
  return free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Takes items back first and hands them out second, so an item freed by a checkpoint that left
// reach can appear at another in the same tick.
void BateItemsStarter::SetBateItems() {
  const auto& starter = GetStarter();
  if (!starter) return;
  const auto& inReach = starter->ActualStarterObjects();
  for (const Engine::Ref<Checkpoint>& candidate : starter->StarterObjects()) {
    Checkpoint* checkpoint = candidate.Get();
    Game::Scripts::Level::BateItemPlaces* places = checkpoint ? checkpoint->BateItemPlaces() : nullptr;
    if (!places || places->CurrentItemsCount() <= 0) continue;
    // A checkpoint still in reach keeps what it shows, so its items do not change from tick to
    // tick.
    if (std::find(inReach.begin(), inReach.end(), candidate) != inReach.end()) continue;
    for (CustomizeItem* item : places->RemoveItems()) {
      // Switching the item off is what returns it to the pool; the new parent only stores it under
      // the starter.
      item->GetGameObject()->SetActive(false);
      item->GetTransform()->SetParent(GetTransform(), false);
    }
  }
  if (!HasFreeItem()) return;
  for (const Engine::Ref<Checkpoint>& candidate : inReach) {
    // Earlier checkpoints in the list fill up first, and once the pool is empty the later ones
    // wait for a coming tick.
    if (!HasFreeItem()) return;
    Game::Scripts::Level::BateItemPlaces* places = candidate ? candidate->BateItemPlaces() : nullptr;
    if (!places) continue;
    while (places->CanSetItem() && HasFreeItem()) places->SetItem(GetFreeItem());
  }
}

}  // namespace Starter::Implementations
