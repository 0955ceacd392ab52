#pragma once
// TriggerEventsHandler3D: relays the 3D trigger events of the collider on its object. The
// object reported is the one of the other collider's body when it has one, so a collider on a
// child of a character reports the character's object; only solid colliders are heard (see
// ZoneEntrant), so a character is reported once however many of its triggers overlap.
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionListener.h"
#include "game/gameplay/TriggerEventsHandler.h"

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler3D : public TriggerEventsHandler, public Engine::ICollisionListener {
 public:
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 private:
  static Engine::GameObject* ReportedObject(Engine::Collider* other);

  Engine::Ref<Engine::Collider> _collider;  // its trigger volume, drawn by the level editor

  static const bool registered;
};

}  // namespace Game::Scripts::Components::Triggers
