/*
 * Spreads items over a set of display places and collects them again. Initialize draws the limit
 * and opens the set, SetItem fills one random empty place per call, and RemoveItems empties them
 * all.
 */
#include "game/gameplay/BateItemPlaces.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/BateItemPlace.h"

namespace Game::Scripts::Level {

const bool BateItemPlaces::registered = Engine::TypeBuilder<BateItemPlaces>("BateItemPlaces")
                                            .Base<Engine::Behaviour>()
                                            .Field("places", &BateItemPlaces::places)
                                            .Field("countItems", &BateItemPlaces::countItems)
                                            .Done();

void BateItemPlaces::SetUp(std::vector<BateItemPlace*> displayPlaces, DataTypes::IntRange count) {
  places.assign(displayPlaces.begin(), displayPlaces.end());
  countItems = count;
}

void BateItemPlaces::Initialize() {
  _maxItemsCount = countItems.GetRandom();
  _isActive = true;
}

int BateItemPlaces::ShownCount() const {
  // Counts the places themselves, so an item set directly on a place also uses up the limit. Null
  // places are skipped.
  return static_cast<int>(std::count_if(places.begin(), places.end(),
                                        [](const Engine::Ref<BateItemPlace>& p) { return p && p->HasItem(); }));
}

bool BateItemPlaces::CanSetItem() const {
  if (!_isActive || ShownCount() >= _maxItemsCount) return false;
  return std::any_of(places.begin(), places.end(),
                     [](const Engine::Ref<BateItemPlace>& p) { return p && !p->HasItem(); });
}

void BateItemPlaces::SetItem(CustomizeCharacterSystem::CustomizeItem* item) {
  // CanSetItem also guarantees an empty place, so the list drawn from below has at least one
  // entry.
  if (!item || !CanSetItem()) return;
  std::vector<BateItemPlace*> empty;
  for (const Engine::Ref<BateItemPlace>& place : places)
    if (place && !place->HasItem()) empty.push_back(place.Get());
  // With three empty places the index is drawn from 0 to 2.
  empty[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(empty.size())))]->SetItem(item);
  ++_currentItemsCount;
}

std::vector<CustomizeCharacterSystem::CustomizeItem*> BateItemPlaces::RemoveItems() {
  std::vector<CustomizeCharacterSystem::CustomizeItem*> items;
  for (const Engine::Ref<BateItemPlace>& place : places) {
    // A place hidden by a pickup still has its item, so picked-up items are returned as well.
    if (!place || !place->HasItem()) continue;
    if (CustomizeCharacterSystem::CustomizeItem* item = place->RemoveItem()) items.push_back(item);
  }
  _currentItemsCount = 0;
  return items;
}

}  // namespace Game::Scripts::Level
