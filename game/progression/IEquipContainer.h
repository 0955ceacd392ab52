#pragma once
// IEquipContainer: one equip slot of a character; IEquipObjectContainer<T>: a slot that shows
// instances of item templates of class T.
#include <typeinfo>
#include <vector>

#include "game/progression/CharacterCustomizeItemType.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class IEquipContainer {
 public:
  virtual ~IEquipContainer() = default;
  // The material slot kinds re-applied after an object is shown here.
  virtual const std::vector<CharacterCustomizeItemType>& RebuildTypes() const = 0;
  virtual void Rebuild() = 0;
};

template <typename T>
class IEquipObjectContainer : public IEquipContainer {
 public:
  virtual const std::type_info& Type() const = 0;
  virtual T* CurrentItemObject() const = 0;
  virtual void SetCustomizeObject(T& itemTemplate) = 0;
  virtual void SetEmpty() = 0;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
