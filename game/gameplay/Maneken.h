#pragma once
// Maneken: a dressed mannequin standing in the level. The activity starter switches it on and
// sets it dancing when the player comes near, and switches it off once the player has gone.
// Others dress it through its equip slots (the menu's random looks); one placed with a look
// and a catalogue puts that look on when it first starts.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IActivityObject.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/FullCharacterSkinDataSO.h"
#include "game/progression/ICustomizableCharacter.h"

namespace Game::Scripts {

class Maneken : public Engine::Behaviour,
                public Starter::Implementations::IActivityObject,
                public CustomizeCharacterSystem::ICustomizableCharacter {
 public:
  static const int Dance;  // the animator trigger "Dance"

  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override;
  void Stop() override;
  void EquipSkin();

  CustomizeCharacterSystem::CharacterEquipData* GetCharacterEquipData() override { return characterEquipData.Get(); }
  CustomizeCharacterSystem::CharacterEquipData* CharacterEquipData() const { return characterEquipData.Get(); }
  CustomizeCharacterSystem::CharacterEquiper* CharacterEquiper() const { return _characterEquiper.get(); }

  void SetUp(CustomizeCharacterSystem::CharacterEquipData* equipData, Engine::Animator* animator) {
    characterEquipData = equipData;
    characterAnimator = animator;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Ref<CustomizeCharacterSystem::CharacterEquipData> characterEquipData;
  Engine::Ref<Engine::Animator> characterAnimator;
  std::shared_ptr<CustomizeCharacterSystem::FullCharacterSkinDataSO> characterSkinDataSo;
  std::shared_ptr<Infrastructure::CustomizeCharacterDatabase> customizeItemObjectsData;
  std::unique_ptr<CustomizeCharacterSystem::CharacterEquiper> _characterEquiper;
};

}  // namespace Game::Scripts
