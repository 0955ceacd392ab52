/*
 * Hurts this device's character and vibrates when the first of its colliders comes in. _inside
 * lists the colliders still in the trigger: OnTriggerEnter adds to it and OnTriggerExit takes from
 * it, and an empty list is what makes the next collider a new entry.
 */
#include "game/gameplay/KillBlock.h"

#include "audio/core/Vibration.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/LocalCharacter.h"

namespace Game::Scripts::Level {

const bool KillBlock::registered = Engine::TypeBuilder<KillBlock>("KillBlock")
                                       .Base<Engine::Behaviour>()
                                       .Field("dmgNumber", &KillBlock::dmgNumber)
                                       .Done();

Engine::Event<bool>& KillBlock::OnKill() { return Engine::ClassEvent<KillBlock, struct KillTag, bool>(); }

void KillBlock::OnTriggerEnter(Engine::Collider* other) {
  if (!other || !LocalCharacter::OnCharacterLayer(other->GetGameObject())) return;
  // The layer holds every player's character; the shake and the wound are this device's own.
  Character* character = LocalCharacter::Of(other->GetGameObject());
  if (!character) return;
  // A collider destroyed inside may never report an exit, and its dead reference would make the
  // next entry look like a continued one.
  std::erase_if(_inside, [](const Engine::Ref<Engine::Collider>& collider) { return !collider; });
  // Has to be read before the collider is added. With two colliders, the first finds the list
  // empty and wounds, the second is only recorded.
  const bool entering = _inside.empty();
  _inside.emplace_back(other);
  if (!entering) return;
  ORBEX::Vibration::Vibrate(kVibrationMilliseconds);
  character->TakeDamage(dmgNumber);
}

void KillBlock::OnTriggerExit(Engine::Collider* other) {
  // Needs no layer check, since a collider that was never recorded matches nothing in the list.
  std::erase_if(_inside, [other](const Engine::Ref<Engine::Collider>& collider) {
    return !collider || collider.Get() == other;
  });
}

}  // namespace Game::Scripts::Level
