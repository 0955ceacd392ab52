/*
 * Ties a checkpoint to its trigger, its lent coin and the level's checkpoint system. Awake or
 * SetUp, whichever first finds a trigger, starts the listening; the local character's entry then
 * marks the checkpoint and hands it to the system. A coin given to SetCoin is listened to until it
 * is picked up, replaced or the checkpoint is destroyed.
 */
#include "game/gameplay/Checkpoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/BateItemPlaces.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/gameplay/PickableResource.h"
#include "game/gameplay/Trigger.h"

namespace Game::Scripts::CheckpointSystem {

using Components::Triggers::Trigger;

// Runtime flags such as _isActivated are not registered, so they begin at their defaults.
const bool Checkpoint::registered = Engine::TypeBuilder<Checkpoint>("Checkpoint")
                                        .Base<Engine::Behaviour>()
                                        .Field("ID", &Checkpoint::_id)
                                        .Field("gravityType", &Checkpoint::gravityType)
                                        .Field("characterTrigger", &Checkpoint::characterTrigger)
                                        .Field("bateItemPlaces", &Checkpoint::bateItemPlaces)
                                        .Field("coinContainer", &Checkpoint::coinContainer)
                                        .Done();

void Checkpoint::Awake() {
  ListenToTrigger();
  // The limit is 9, so ID 9 skips this and ID 10 initialises its places.
  if (_id > kLastIdWithoutBaitItems && bateItemPlaces) bateItemPlaces->Initialize();
}

void Checkpoint::SetUp(int id, Trigger* trigger, Engine::Transform* coinHolder, Level::BateItemPlaces* places,
                       GravityType gravity) {
  _id = id;
  characterTrigger = trigger;
  coinContainer = coinHolder;
  bateItemPlaces = places;
  gravityType = gravity;
  ListenToTrigger();
  // Awake may have initialised the places already, hence the IsActive() test.
  if (_id > kLastIdWithoutBaitItems && bateItemPlaces && !bateItemPlaces->IsActive()) bateItemPlaces->Initialize();
}

void Checkpoint::ListenToTrigger() {
  // Both Awake and SetUp come through here, and the flag stops a second subscription. Without a
  // trigger it stays false, so a later SetUp can still subscribe.
  if (_listening || !characterTrigger) return;
  characterTrigger->AddListenerToEnter<Level::Character>({this, &Checkpoint::Activate});
  _listening = true;
}

void Checkpoint::OnDestroy() {
  if (_listening && characterTrigger)
    characterTrigger->RemoveListenerFromEnter<Level::Character>({this, &Checkpoint::Activate});
  if (PickableResource* coin = pickableResource.Get()) coin->OnPickUp().RemoveTarget(this);
}

void Checkpoint::Activate(Trigger&, Engine::Component* component) {
  // Another player's copy walks through the same checkpoints on this device; its own device
  // counts its run.
  if (!component || !Level::LocalCharacter::Of(component->GetGameObject())) return;
  _isActivated = true;
  // The flag above is set even when there is no context or system to report to.
  Level::LevelContext* context = Level::LevelContext::Instance();
  if (CheckpointsSystem* system = context ? context->CheckpointSystem() : nullptr)
    system->HandlePlayerEnterInCheckpoint(this);
}

void Checkpoint::ForceActivate() {
  _isActivated = true;
  _coinIsPicked = true;
}

void Checkpoint::SetCoin(PickableResource* newCoin) {
  // Unsubscribing first also means that setting the same coin again leaves one subscription, not
  // two.
  if (PickableResource* held = pickableResource.Get()) held->OnPickUp().RemoveTarget(this);
  pickableResource = newCoin;
  if (!newCoin) return;
  newCoin->OnPickUp().Add({this, &Checkpoint::CoinPickUpped});
  Engine::Transform* coin = newCoin->GetTransform();
  coin->SetParent(coinContainer ? coinContainer.Get() : GetTransform(), false);
  coin->SetLocalPosition(Engine::Vectors::Zero);
  newCoin->GetGameObject()->SetActive(true);
}

void Checkpoint::CoinPickUpped(PickableResource* coin) {
  _coinIsPicked = true;
  // Only the listener goes; the checkpoint still refers to the coin until SetCoin replaces it.
  if (coin) coin->OnPickUp().RemoveTarget(this);
}

}  // namespace Game::Scripts::CheckpointSystem
