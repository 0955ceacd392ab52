#pragma once
// CustomizeItemCatalogue: the look items of a catalogue (the static data's database and its
// scene-placed twin) and their look-ups. Object and accessory items are templates, files of
// one object carrying a CustomizeItem; material items are data assets. "First" is the first in
// catalogue order; a look-up that finds nothing returns null, never an error.
//
// The templates are made live once, on first use, under an inactive holder (kept across scene
// loads, or under the given parent): look-ups answer with their CustomizeItem components and
// the containers copy them, the way a template asset is itself an object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObjectTemplate.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemCatalogue {
 public:
  virtual ~CustomizeItemCatalogue() = default;

  // The live templates, in catalogue order.
  std::vector<CustomizeItem*> CustomizeItemObjects();
  // Templates built in code instead of the template files (tests, looks made at run time).
  void SetCustomizeItemObjects(const std::vector<CustomizeItem*>& templates);
  const std::vector<std::shared_ptr<CustomizeMaterialItemDataSO>>& CustomizeMaterialItemDatasSo() const {
    return customizeMaterialItemDatasSo;
  }
  void SetCustomizeMaterialItemDatasSo(std::vector<std::shared_ptr<CustomizeMaterialItemDataSO>> items) {
    customizeMaterialItemDatasSo = std::move(items);
  }

  std::shared_ptr<CustomizeMaterialItemDataSO> GetRandomMaterial(CharacterCustomizeItemType kind) const;
  CustomizeItem* GetRandomItem(CharacterCustomizeItemType kind);
  std::shared_ptr<CustomizeMaterialItemDataSO> GetMaterialDataByTypeID(CharacterCustomizeItemType kind, int id) const;
  // Object kinds look among the templates, material kinds among the material items. For
  // Accessories the accessory slot is not compared.
  std::shared_ptr<CustomizeItemDataSO> GetDataByTypeID(CharacterCustomizeItemType kind, int id);
  std::shared_ptr<CustomizeItemDataSO> GetDataByTypeID(AccessoryType slot, int id);
  CustomizeItem* GetCustomizeItemObjectByTypeId(CharacterCustomizeItemType kind, int id);
  // The first template that carries that very data asset, when it is a T.
  template <typename T>
  T* GetCustomizeItemObjectByData(const CustomizeItemDataSO* itemData) {
    for (CustomizeItem* item : CustomizeItemObjects())
      if (item->CustomizeItemData().get() == itemData) return dynamic_cast<T*>(item);
    return nullptr;
  }

 protected:
  // Under which transform the live templates are made; null keeps them across scene loads.
  virtual Engine::Transform* TemplateHolderParent() const { return nullptr; }
  virtual std::string CatalogueName() const = 0;

  std::vector<std::shared_ptr<Engine::GameObjectTemplate>> customizeItemObjects;
  std::vector<std::shared_ptr<CustomizeMaterialItemDataSO>> customizeMaterialItemDatasSo;

 private:
  void MakeTemplatesLive();

  std::vector<Engine::Ref<CustomizeItem>> _liveTemplates;
  Engine::Ref<Engine::GameObject> _holder;
  bool _set = false;        // templates given in code, or made live from the files
  bool _fromFiles = false;  // made live from the files, under _holder
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
