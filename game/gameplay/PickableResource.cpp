/*
 * Turns a touch by the local character into one payout. OnTriggerEnter filters the collider, then
 * PickUp pays and deactivates the object; that inactive state is the only record of the pickup
 * being taken. Activating the object again makes it payable again, and the shine follows the same
 * switch through OnEnable and OnDisable.
 */
#include "game/gameplay/PickableResource.h"

#include "audio/game/AudioController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/GameParticleVisuals.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts {

const bool PickableResource::registered = Engine::TypeBuilder<PickableResource>("PickableResource")
                                              .Base<Engine::Behaviour>()
                                              .Field("resourceType", &PickableResource::resourceType)
                                              .Field("amount", &PickableResource::amount)
                                              .Field("pickSound", &PickableResource::pickSound)
                                              .Field("shineParticle", &PickableResource::shineParticle)
                                              .Field("autoRotation", &PickableResource::autoRotation)
                                              .Done();

void PickableResource::OnTriggerEnter(Engine::Collider* other) {
  if (other && Level::LocalCharacter::Of(other->GetGameObject())) PickUp();
}

void PickableResource::PickUp() {
  // A second collider entering in the same step still gets this far, and the inactive object turns
  // it away.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  if (Level::GameParticleVisuals* visuals = Level::GameParticleVisuals::Instance())
    visuals->PlayParticle(Level::GameParticleType::CoinExplousion, GetTransform()->Position());
  if (pickSound) ORBEX::AudioController::PlaySound(pickSound, ORBEX::StreamGroup::FX, 1, false);
  GameResources::ResourceSystem::GetResource(resourceType)->Add(amount);
  // Listeners run after the payment but before the switch-off: from 100 coins, an amount of 5
  // already reads 105.
  _onPickUp.Invoke(this);
  GetGameObject()->SetActive(false);
}

void PickableResource::SetShine(Engine::ParticleSystem* shine) {
  shineParticle = shine;
  // A pickup that is already on has had its OnEnable, so a shine given late is started here.
  if (shine && IsActiveAndEnabled()) shine->Play();
}

void PickableResource::OnEnable() {
  if (shineParticle) shineParticle->Play();
}

void PickableResource::OnDisable() {
  if (shineParticle) shineParticle->Stop();
}

}  // namespace Game::Scripts
