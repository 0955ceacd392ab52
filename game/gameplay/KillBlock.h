#pragma once
// KillBlock: a trigger that hurts the player's character on every entry (leaving and coming back
// in hurts again) and shakes the device. Only this device's own character counts: a copy of
// another player's character passes through without a shake or a wound here, since that
// player's own device answers the touch. The character's body has more than one collider: an
// entry is the first of them coming in, and it is over when the last has left.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionListener.h"

#include <vector>

namespace Game::Scripts::Level {

class KillBlock : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr int kDefaultDamage = 20;
  static constexpr long kVibrationMilliseconds = 200;

  int dmgNumber = kDefaultDamage;

  // For the scene-placed flow, which listens to it; a touch does not raise it. The value asks
  // for a respawn.
  static Engine::Event<bool>& OnKill();

  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  // A block switched off hears no exits: whoever is inside when it comes back enters anew.
  void OnDisable() override { _inside.clear(); }

 private:
  // The colliders of this device's character inside the trigger.
  std::vector<Engine::Ref<Engine::Collider>> _inside;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
