#pragma once
// TriggerEventsHandler2D: relays the 2D trigger events of the collider on its object. The
// object reported is the other collider's body's when checkAttachRigidbody is set and it has
// one; stays are relayed only when asked for (they come every step).
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "game/gameplay/TriggerEventsHandler.h"

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler2D : public TriggerEventsHandler, public Engine::ITriggerListener2D {
 public:
  void SetCheckAttachRigidbody(bool check) { _checkAttachRigidbody = check; }
  void SetRaiseOnStayEvent(bool raise) { _raiseOnStayEvent = raise; }

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerStay2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

 private:
  Engine::GameObject* ReportedObject(Engine::Collider2D* other) const;

  Engine::Ref<Engine::Collider2D> _collider;
  bool _checkAttachRigidbody = true;
  bool _raiseOnStayEvent = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Components::Triggers
