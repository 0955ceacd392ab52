/*
 * Shows, hides and dresses a figure. Start builds the equiper through EquipSkin and applies the
 * configured skin with it, while Play and Stop touch only the object's active state and the
 * animator.
 */
#include "game/gameplay/Maneken.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

const int Maneken::Dance = Engine::Animator::StringToHash("Dance");

const bool Maneken::registered = Engine::TypeBuilder<Maneken>("Maneken")
                                     .Base<Engine::Behaviour>()
                                     .Field("characterEquipData", &Maneken::characterEquipData)
                                     .Field("characterAnimator", &Maneken::characterAnimator)
                                     .Field("characterSkinDataSo", &Maneken::characterSkinDataSo)
                                     .Field("customizeItemObjectsData", &Maneken::customizeItemObjectsData)
                                     .Done();

void Maneken::Start() {
  // Without a configured skin no equiper is built here, and CharacterEquiper() stays null until a
  // caller runs EquipSkin.
  if (!characterSkinDataSo) return;
  EquipSkin();
  if (_characterEquiper) _characterEquiper->EquipSkin(*characterSkinDataSo);
}

void Maneken::Play() {
  // Activation comes first, so an animator on this same object is switched on again before it gets
  // the trigger.
  GetGameObject()->SetActive(true);
  if (characterAnimator) characterAnimator->SetTrigger(Dance);
}

void Maneken::Stop() { GetGameObject()->SetActive(false); }

// A successful call destroys the previous equiper, so pointers taken earlier from
// CharacterEquiper() become invalid. A call without slots leaves the existing one in place.
void Maneken::EquipSkin() {
  if (!characterEquipData) {
    Engine::Log::Error("Maneken " + GetGameObject()->Name() + ": no characterEquipData, it cannot be dressed");
    return;
  }
  // Without the catalogue only colours go on: object items need their templates from it.
  _characterEquiper = customizeItemObjectsData
                          ? std::make_unique<CustomizeCharacterSystem::CharacterEquiper>(*characterEquipData,
                                                                                         *customizeItemObjectsData)
                          : std::make_unique<CustomizeCharacterSystem::CharacterEquiper>(*characterEquipData);
}

}  // namespace Game::Scripts
