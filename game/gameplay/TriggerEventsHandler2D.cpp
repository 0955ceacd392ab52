/*
 * Turns 2D physics callbacks into the events of the base class, after ReportedObject has resolved
 * the collider to an object. Enter, stay and exit resolve it the same way, so a listener can match
 * them by object while the flag and the collider's body stay the same.
 */
#include "game/gameplay/TriggerEventsHandler2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Components::Triggers {

using H = TriggerEventsHandler2D;
const bool TriggerEventsHandler2D::registered = Engine::TypeBuilder<H>("TriggerEventsHandler2D")
                                                    .Base<TriggerEventsHandler>()
                                                    .Field("_collider", &H::_collider)
                                                    .Field("checkAttachRigidbody", &H::_checkAttachRigidbody)
                                                    .Field("_raiseOnStayEvent", &H::_raiseOnStayEvent)
                                                    .Done();

Engine::GameObject* TriggerEventsHandler2D::ReportedObject(Engine::Collider2D* other) const {
  // A collider without a body falls through to its own object, even with the flag set.
  if (_checkAttachRigidbody)
    if (Engine::Rigidbody2D* body = other->AttachedRigidbody()) return body->GetGameObject();
  return other->GetGameObject();
}

// Each call is relayed, so two colliders of one body give two enters naming the same object.
void TriggerEventsHandler2D::OnTriggerEnter2D(Engine::Collider2D* other) { EnterTrigger(ReportedObject(other)); }

void TriggerEventsHandler2D::OnTriggerStay2D(Engine::Collider2D* other) {
  if (_raiseOnStayEvent) StayInTrigger(ReportedObject(other));
}

void TriggerEventsHandler2D::OnTriggerExit2D(Engine::Collider2D* other) { ExitTrigger(ReportedObject(other)); }

}  // namespace Game::Scripts::Components::Triggers
