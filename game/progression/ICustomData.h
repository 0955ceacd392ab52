#pragma once
// ICustomData: one look item as the equipping code sees it: its number within its slot kind,
// the slot kind, and the class of its data asset, which chooses how it is put on.
#include <typeinfo>

#include "game/progression/CharacterCustomizeItemType.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemDataSO;

class ICustomData {
 public:
  virtual ~ICustomData() = default;
  virtual int ID() const = 0;
  virtual CharacterCustomizeItemType GetCharacterCustomizeItemType() const = 0;
  virtual const std::type_info& Type() const = 0;
  virtual const CustomizeItemDataSO& DataAsset() const = 0;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
