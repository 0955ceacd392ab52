#pragma once
// GravityZone: a level volume that turns the gravity of a character entering it to its own
// type, aligned to the zone. A character already under that type (even one mid-switch away
// from it) is left alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/Trigger.h"

namespace Game::Scripts::Level {

class GravityZone : public Engine::Behaviour {
 public:
  using GravityType = Character::CharacterGravity::GravityType;

  void SetUp(Components::Triggers::Trigger* zoneTrigger, GravityType type, float duration);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEnter(Components::Triggers::Trigger& trigger, Engine::Component* component);

  GravityType gravityType = GravityType::Down;
  float transitionDuration = 1.5f;
  Engine::Ref<Components::Triggers::Trigger> trigger;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
