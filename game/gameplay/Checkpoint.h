#pragma once
// Checkpoint: one numbered checkpoint of a level built on the scene-placed flow. Its trigger
// notices this device's own character (never another player's copy, which would move this
// device's record, analytics and recording) and reports it to the level's checkpoint system.
// It holds the coin the coins starter lends it while it is in reach, and from ID 10 on the
// places where the bait starter shows look items. The proximity starters find checkpoints by
// their position; its own Play, Stop and Animate do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/IAnimatable.h"

namespace Game::Scripts {
class PickableResource;
}
namespace Game::Scripts::Components::Triggers {
class Trigger;
}
namespace Game::Scripts::Level {
class BateItemPlaces;
}

namespace Game::Scripts::CheckpointSystem {

class Checkpoint : public Engine::Behaviour, public Level::IAnimatable {
 public:
  using GravityType = Character::CharacterGravity::GravityType;
  // Checkpoints with an ID above this one show look items.
  static constexpr int kLastIdWithoutBaitItems = 9;

  int ID() const { return _id; }
  GravityType GetGravityType() const { return gravityType; }
  Level::BateItemPlaces* BateItemPlaces() const { return bateItemPlaces.Get(); }
  Engine::Transform* CoinContainer() const { return coinContainer.Get(); }

  PickableResource* GetPickableResource() const { return pickableResource.Get(); }
  // Holds newCoin (or none): parents it under the coin container at local zero, switches it
  // on and hears its pick-up; the coin held before is no longer heard.
  void SetCoin(PickableResource* newCoin);

  bool IsActivated() const { return _isActivated; }
  void SetIsActivated(bool activated) { _isActivated = activated; }
  bool CoinIsPicked() const { return _coinIsPicked; }
  void SetCoinIsPicked(bool picked) { _coinIsPicked = picked; }
  // Marks it reached and its coin taken, as a record that passed it does.
  void ForceActivate();

  // The trigger's listener: this device's own character reached it.
  void Activate(Components::Triggers::Trigger& trigger, Engine::Component* component);

  // What a checkpoint built in code sets instead of the scene file.
  void SetUp(int id, Components::Triggers::Trigger* trigger, Engine::Transform* coinHolder,
             Level::BateItemPlaces* places = nullptr, GravityType gravity = GravityType::Down);

  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override {}
  void Stop() override {}
  void Animate() override {}

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  void CoinPickUpped(PickableResource* coin);
  void ListenToTrigger();

  int _id = 0;
  GravityType gravityType = GravityType::Down;
  Engine::Ref<Components::Triggers::Trigger> characterTrigger;
  Engine::Ref<Level::BateItemPlaces> bateItemPlaces;
  Engine::Ref<Engine::Transform> coinContainer;
  Engine::Ref<PickableResource> pickableResource;
  bool _isActivated = false;
  bool _coinIsPicked = false;
  bool _listening = false;
};

}  // namespace Game::Scripts::CheckpointSystem
