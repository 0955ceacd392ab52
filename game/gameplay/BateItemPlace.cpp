/*
 * Shows one item at a time and hides it again on touch or removal. SetItem switches the place on,
 * picks the settings for the item's kind and parents the item to the holder; RemoveItem hands the
 * item back to the caller.
 */
#include "game/gameplay/BateItemPlace.h"

#include "engine/anim/GradientCodec.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/progression/CustomizeItem.h"

namespace Game::Scripts::Level {

using CustomizeCharacterSystem::CustomizeItem;

// A lambda lets the struct's fields be registered ahead of the type that holds a list of them,
// within one static initialiser.
const bool BateItemPlace::registered = [] {
  using Settings = Engine::StructFields<SetItemSettings>;
  Settings::Add("customizeItemType", &SetItemSettings::customizeItemType);
  Settings::Add("offset", &SetItemSettings::offset);
  Settings::Add("scale", &SetItemSettings::scale);
  return Engine::TypeBuilder<BateItemPlace>("BateItemPlace")
      .Base<Engine::Behaviour>()
      .Field("itemContainer", &BateItemPlace::itemContainer)
      .Field("mainParticleSystem", &BateItemPlace::mainParticleSystem)
      .Field("particleSystems", &BateItemPlace::particleSystems)
      .Field("gradientParticleColor", &BateItemPlace::gradientParticleColor)
      .Field("setItemSettings", &BateItemPlace::setItemSettings)
      .Done();
}();

void BateItemPlace::SetUp(Engine::Transform* container, std::vector<SetItemSettings> settings) {
  itemContainer = container;
  setItemSettings = std::move(settings);
}

void BateItemPlace::SetItem(CustomizeItem* item) {
  if (!item) return;
  _hasItem = true;
  GetGameObject()->SetActive(true);
  _currentItem = item;
  const auto kind = item->CustomizeItemData() ? item->CustomizeItemData()->GetCharacterCustomizeItemType()
                                              : CustomizeCharacterSystem::CharacterCustomizeItemType::None;
  SetItemSettings settings{kind, {0, 0, 0}, 0};
  // The first entry for a kind wins, so later duplicates have no effect.
  for (const SetItemSettings& entry : setItemSettings) {
    if (entry.customizeItemType != kind) continue;
    settings = entry;
    break;
  }
  const Engine::Color tint = gradientParticleColor.Evaluate(Engine::Random::Value());
  for (const Engine::Ref<Engine::ParticleSystem>& system : particleSystems)
    if (system) system->SetStartColor(tint);
  if (mainParticleSystem) mainParticleSystem->Play();
  item->GetGameObject()->SetActive(true);
  Engine::Transform* holder = itemContainer ? itemContainer.Get() : GetTransform();
  // The scale goes on the holder and the item stays at 1, so the offset is scaled too: an offset
  // of 1 under scale 2 lands 2 holder-parent units away.
  holder->SetLocalScale({settings.scale, settings.scale, settings.scale});
  Engine::Transform* shown = item->GetTransform();
  shown->SetParent(holder, false);
  shown->SetLocalScale({1, 1, 1});
  shown->SetLocalPosition(settings.offset);
}

CustomizeItem* BateItemPlace::RemoveItem() {
  GetGameObject()->SetActive(false);
  if (mainParticleSystem) mainParticleSystem->Stop(true);
  _hasItem = false;
  // The reference isn't cleared, so CurrentItem still returns the item afterwards; HasItem tells
  // whether the place is filled.
  return _currentItem.Get();
}

// _hasItem stays true, so BateItemPlaces goes on counting the place as filled and won't refill it
// before RemoveItem.
void BateItemPlace::PickUp() { GetGameObject()->SetActive(false); }

void BateItemPlace::OnTriggerEnter(Engine::Collider* other) {
  if (other && LocalCharacter::Of(other->GetGameObject())) PickUp();
}

}  // namespace Game::Scripts::Level
