/*
 * Ties a trigger's enter event to a change of gravity. The listener is meant to last as long as
 * the zone is enabled: OnEnable adds it, OnDisable removes the same one, and SetUp uses both to
 * move it to another trigger.
 */
#include "game/gameplay/GravityZone.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

using Character::CharacterGravity;
using Components::Triggers::Trigger;

const bool GravityZone::registered = Engine::TypeBuilder<GravityZone>("GravityZone")
                                         .Base<Engine::Behaviour>()
                                         .Field("gravityType", &GravityZone::gravityType)
                                         .Field("transitionDuration", &GravityZone::transitionDuration)
                                         .Field("trigger", &GravityZone::trigger)
                                         .Done();

void GravityZone::SetUp(Trigger* zoneTrigger, GravityType type, float duration) {
  // Must come before trigger is replaced, or the listener would stay on the old trigger and the
  // zone would go on reacting to it.
  if (IsActiveAndEnabled()) OnDisable();
  trigger = zoneTrigger;
  gravityType = type;
  transitionDuration = duration;
  if (IsActiveAndEnabled()) OnEnable();
}

void GravityZone::OnEnable() {
  if (trigger) trigger->AddListenerToEnter<CharacterGravity>({this, &GravityZone::OnEnter});
}

void GravityZone::OnDisable() {
  if (trigger) trigger->RemoveListenerFromEnter<CharacterGravity>({this, &GravityZone::OnEnter});
}

void GravityZone::OnEnter(Trigger&, Engine::Component* component) {
  // The cast is unchecked and relies on the listener having been added for CharacterGravity.
  auto* gravity = static_cast<CharacterGravity*>(component);
  if (gravity->CurrentGravityType() == gravityType) return;
  gravity->SetGravityType(gravityType, transitionDuration, GetTransform());
}

}  // namespace Game::Scripts::Level
