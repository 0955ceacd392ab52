#pragma once
// BateItemPlace: one display of a look item at a checkpoint. Showing an item switches the place
// on, tints its effects with one random colour of its gradient, and sits the item in its holder
// at the offset and holder scale given for the item's slot kind (scale 0, hidden, for a kind it
// has no entry for). This device's own character touching it picks it up: the place hides, but
// keeps the item until the checkpoint leaves reach.
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"
#include "game/progression/CharacterCustomizeItemType.h"

namespace Engine {
class ParticleSystem;
}
namespace Game::Scripts::CustomizeCharacterSystem {
class CustomizeItem;
}

namespace Game::Scripts::Level {

class BateItemPlace : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  struct SetItemSettings {
    using IsDataStruct = void;
    CustomizeCharacterSystem::CharacterCustomizeItemType customizeItemType =
        CustomizeCharacterSystem::CharacterCustomizeItemType::None;
    Engine::Vector3 offset{0, 0, 0};
    float scale = 1;
  };

  void SetItem(CustomizeCharacterSystem::CustomizeItem* item);
  CustomizeCharacterSystem::CustomizeItem* RemoveItem();
  void PickUp();
  bool HasItem() const { return _hasItem; }
  CustomizeCharacterSystem::CustomizeItem* CurrentItem() const { return _currentItem.Get(); }
  Engine::Transform* ItemContainer() const { return itemContainer.Get(); }

  void OnTriggerEnter(Engine::Collider* other) override;

  // What a place built in code sets instead of the scene file.
  void SetUp(Engine::Transform* container, std::vector<SetItemSettings> settings);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::Transform> itemContainer;
  Engine::Ref<Engine::ParticleSystem> mainParticleSystem;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
  Engine::Gradient gradientParticleColor;
  std::vector<SetItemSettings> setItemSettings;
  bool _hasItem = false;
  Engine::Ref<CustomizeCharacterSystem::CustomizeItem> _currentItem;
};

}  // namespace Game::Scripts::Level
