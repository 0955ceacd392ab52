#pragma once
// CharacterEquiper: puts look items on one character's equip slots. ForceEquip shows an item;
// Equip shows it and records it in the saved look. The equiper for an item is chosen by the
// class of its data asset. Without a catalogue the equiper applies material items and removes
// and switches object instances; object and accessory items given as data change nothing.
// Nothing here reports an error: an item with no slot, template or equiper changes nothing.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/CustomizeItem.h"
#include "game/progression/FullCharacterSkinDataSO.h"
#include "game/progression/ICustomData.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeAccessoryObjectDataSO;
class CustomizeMaterialItemDataSO;

class CharacterEquiper {
 public:
  class Equiper {
   public:
    virtual ~Equiper() = default;
    const std::type_info& EquipType() const { return *_equipType; }
    virtual void Equip(const CustomizeItemDataSO& data) = 0;
    virtual void ForceEquip(const CustomizeItemDataSO& data) = 0;

   protected:
    explicit Equiper(const std::type_info& equipType) : _equipType(&equipType) {}

   private:
    const std::type_info* _equipType;
  };

  class ObjectEquiper : public Equiper {
   public:
    ObjectEquiper(CharacterEquipData& equipData, Infrastructure::CustomizeCharacterDatabase* database);
    void Equip(const CustomizeItemDataSO& data) override;
    void ForceEquip(const CustomizeItemDataSO& data) override;
    bool ForceEquip(CustomizeItemObject& itemTemplate);
    void EquipEmpty(const CustomizeItemDataSO& data);
    CustomizeItemObject* RemoveCustomizeItemObject(CharacterCustomizeItemType kind);
    CustomizeItemObject* SwitchCustomizeItemObject(CustomizeItemObject& instance);

   private:
    CustomizeItemObject* TemplateOf(const CustomizeItemDataSO& data) const;

    Engine::Ref<CharacterEquipData> _equipData;
    Infrastructure::CustomizeCharacterDatabase* _database = nullptr;
  };

  class AccesoryEquiper : public Equiper {
   public:
    AccesoryEquiper(CharacterEquipData& equipData, Infrastructure::CustomizeCharacterDatabase* database);
    void Equip(const CustomizeItemDataSO& data) override;
    void ForceEquip(const CustomizeItemDataSO& data) override;
    bool ForceEquip(CustomizeItemObjectAccessory& itemTemplate);
    void EquipEmpty(const CustomizeItemDataSO& data);

   private:
    CustomizeItemObjectAccessory* TemplateOf(const CustomizeItemDataSO& data) const;

    Engine::Ref<CharacterEquipData> _equipData;
    Infrastructure::CustomizeCharacterDatabase* _database = nullptr;
  };

  class MaterialEquiper : public Equiper {
   public:
    explicit MaterialEquiper(CharacterEquipData& equipData);
    void Equip(const CustomizeItemDataSO& data) override;
    void ForceEquip(const CustomizeItemDataSO& data) override;
    bool ForceEquip(const CustomizeMaterialItemDataSO& data);

   private:
    Engine::Ref<CharacterEquipData> _equipData;
  };

  // Without a catalogue: object, material and accessory equipers, in that order.
  explicit CharacterEquiper(CharacterEquipData& equipData);
  // With the catalogue: object, accessory and material equipers, in that order. The catalogue
  // must outlive the equiper (it is the static data's, or the scene's).
  CharacterEquiper(CharacterEquipData& equipData, Infrastructure::CustomizeCharacterDatabase& database);

  void Equip(const ICustomData& data);
  void ForceEquip(const ICustomData& data);
  void EquipSkin(const FullCharacterSkinDataSO& skin);
  // Every item in list order, so a later item of a slot wins.
  void EquipSkin(const CharacterSkinData& skin);
  CustomizeItemObject* RemoveCustomizeItemObject(CharacterCustomizeItemType kind);
  CustomizeItemObject* SwitchCustomizeItemObject(CustomizeItemObject& instance);

  const std::vector<Equiper*>& Equipers() const { return equipers; }

 private:
  Equiper* EquiperFor(const ICustomData& data) const;

  std::unique_ptr<ObjectEquiper> objectEquiper;
  std::unique_ptr<AccesoryEquiper> accessoryEquiper;
  std::unique_ptr<MaterialEquiper> materialEquiper;
  std::vector<Equiper*> equipers;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
