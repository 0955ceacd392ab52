#pragma once
// EquipObjectContainer: one object slot of a character (hair, headdress, shoes, hands). Items
// are shown as instances of their templates under the slot's anchor; each item's instance is
// made once and hidden, never destroyed, when another replaces it. While the slot is empty the
// character's own parts (defaultObjects, say the bare head) show.
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/IEquipContainer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class EquipObjectContainer : public Engine::Component, public IEquipObjectContainer<CustomizeItemObject> {
 public:
  CharacterCustomizeItemType CustomizeItemType() const { return customizeItemType; }
  const std::vector<CharacterCustomizeItemType>& RebuildTypes() const override { return rebuildTypes; }
  void Rebuild() override {}

  CustomizeItemObject* CurrentItemObject() const override { return _currentItemObject.Get(); }
  // Shows the item of the template, making its instance on first need. The shown item again
  // changes nothing.
  void SetCustomizeObject(CustomizeItemObject& itemTemplate) override;
  // Hides the shown instance and returns it (null when none); the default objects show.
  virtual CustomizeItemObject* RemoveObject();
  // Shows an instance made elsewhere (a pooled one) and returns the one it hid.
  CustomizeItemObject* SwitchObject(CustomizeItemObject& instance);
  // Every instance this slot has made, one per item.
  std::vector<CustomizeItemObject*> CustomizeItemObjects() const;
  Engine::Transform* ParentObjects() const { return parentObjects.Get(); }
  const std::vector<Engine::Ref<Engine::GameObject>>& DefaultObjects() const { return defaultObjects; }

  static const bool registered;

 protected:
  EquipObjectContainer() = default;
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  // Called once for each newly made instance.
  virtual void SetCustomObject(CustomizeItemObject& instance) = 0;
  // Makes an instance visible.
  virtual void ChangeCustomizeObject(CustomizeItemObject& instance) = 0;
  void TryChangeCustomizeObject(CustomizeItemObject& instance);
  void ShowDefaultObjects(bool show);
  void ClearCurrent() { _currentItemObject.Reset(); }

 private:
  CharacterCustomizeItemType customizeItemType = CharacterCustomizeItemType::None;
  std::vector<CharacterCustomizeItemType> rebuildTypes;
  std::vector<Engine::Ref<Engine::GameObject>> defaultObjects;
  Engine::Ref<Engine::Transform> parentObjects;
  Engine::Ref<CustomizeItemObject> _currentItemObject;
  std::vector<Engine::Ref<CustomizeItemObject>> _customizeItemObjects;
};

// A slot that shows one object.
class SingleEquipObjectContainer : public EquipObjectContainer {
 public:
  const std::type_info& Type() const override;
  void SetEmpty() override;

  static const bool registered;

 protected:
  void SetCustomObject(CustomizeItemObject&) override {}
  void ChangeCustomizeObject(CustomizeItemObject& instance) override;
};

// A slot that shows a left and a right object on two anchors (shoes, gloves).
class DoubleEquipObjectContainer : public EquipObjectContainer {
 public:
  const std::type_info& Type() const override;
  void SetEmpty() override;
  CustomizeItemObject* RemoveObject() override;

  static const bool registered;

 protected:
  void SetCustomObject(CustomizeItemObject& instance) override;
  void ChangeCustomizeObject(CustomizeItemObject& instance) override;

 private:
  void PlaceSides(CustomizeItemObject& instance);

  Engine::Ref<Engine::Transform> leftSideObjectContainer;
  Engine::Ref<Engine::Transform> rightSideObjectContainer;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
