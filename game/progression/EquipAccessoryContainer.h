#pragma once
// EquipAccessoryContainer: one accessory slot (neck, glasses, belt...), shown like an object
// slot; AccessoriesEquipObjectContainer: the character's accessory slots together.
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/IEquipContainer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class EquipAccessoryContainer : public Engine::Component, public IEquipObjectContainer<CustomizeItemObjectAccessory> {
 public:
  AccessoryType GetAccessoryType() const { return accessoryType; }
  const std::type_info& Type() const override { return typeid(CustomizeItemObjectAccessory); }
  const std::vector<CharacterCustomizeItemType>& RebuildTypes() const override { return rebuildTypes; }
  void Rebuild() override {}

  CustomizeItemObjectAccessory* CurrentItemObject() const override { return _currentItemObject.Get(); }
  void SetCustomizeObject(CustomizeItemObjectAccessory& itemTemplate) override;
  void SetEmpty() override;
  // Hides and clears the shown instance without showing the default objects.
  CustomizeItemObjectAccessory* RemoveObject();
  CustomizeItemObjectAccessory* SwitchObject(CustomizeItemObjectAccessory& instance);
  std::vector<CustomizeItemObjectAccessory*> CustomizeItemObjects() const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void TryChangeCustomizeObject(CustomizeItemObjectAccessory& instance);
  void ShowDefaultObjects(bool show);

  AccessoryType accessoryType = AccessoryType::None;
  std::vector<CharacterCustomizeItemType> rebuildTypes;
  std::vector<Engine::Ref<Engine::GameObject>> defaultObjects;
  Engine::Ref<Engine::Transform> parentObjects;
  Engine::Ref<CustomizeItemObjectAccessory> _currentItemObject;
  std::vector<Engine::Ref<CustomizeItemObjectAccessory>> _customizeItemObjects;
};

class AccessoriesEquipObjectContainer : public Engine::Component {
 public:
  const std::type_info& Type() const { return typeid(CustomizeItemObjectAccessory); }
  // The first slot of the template's accessory slot shows it; no such slot, nothing happens.
  void SetCustomObject(CustomizeItemObjectAccessory& itemTemplate);
  void EquipEmpty(AccessoryType slot);
  // The first slot container of that accessory slot, or null.
  EquipAccessoryContainer* ContainerOf(AccessoryType slot) const;
  const std::vector<Engine::Ref<EquipAccessoryContainer>>& Containers() const { return containers; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::vector<Engine::Ref<EquipAccessoryContainer>> containers;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
