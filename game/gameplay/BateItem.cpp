/*
 * Turns a trigger touch into a pickup: OnTriggerEnter lets through just the colliders that belong
 * to the local character, and PickUp pays and hides the item.
 */
#include "game/gameplay/BateItem.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/AutoRotation.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Level {

const bool BateItem::registered = Engine::TypeBuilder<BateItem>("BateItem")
                                      .Base<Engine::Behaviour>()
                                      .Field("shineParticle", &BateItem::shineParticle)
                                      .Field("autoRotation", &BateItem::autoRotation)
                                      .Field("shopIndex", &BateItem::shopIndex)
                                      .Done();

void BateItem::PickUp() {
  // The default index of 0 pays nothing, and a positive index pays one coin whatever its value.
  if (shopIndex > 0) GameResources::ResourceSystem::GetResource(GameResources::ResourceType::Coins)->Add(1);
  GetGameObject()->SetActive(false);
}

void BateItem::OnTriggerEnter(Engine::Collider* other) {
  // Other characters and loose objects entering the trigger leave the item in place.
  if (other && LocalCharacter::Of(other->GetGameObject())) PickUp();
}

}  // namespace Game::Scripts::Level
