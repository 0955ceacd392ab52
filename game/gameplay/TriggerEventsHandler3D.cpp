/*
 * Turns 3D physics callbacks into the events of the base class: IsZoneEntrant filters the
 * collider, then ReportedObject picks the object to name. The filter looks at the collider itself,
 * not at the object reported for it.
 */
#include "game/gameplay/TriggerEventsHandler3D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/ZoneEntrant.h"

namespace Game::Scripts::Components::Triggers {

const bool TriggerEventsHandler3D::registered = Engine::TypeBuilder<TriggerEventsHandler3D>("TriggerEventsHandler3D")
                                                    .Base<TriggerEventsHandler>()
                                                    .Field("_collider", &TriggerEventsHandler3D::_collider)
                                                    .Done();

Engine::GameObject* TriggerEventsHandler3D::ReportedObject(Engine::Collider* other) {
  if (Engine::Rigidbody* body = other->AttachedRigidbody()) return body->GetGameObject();
  return other->GetGameObject();
}

// Enter, stay and exit share one filter; were they to differ, listeners could get an exit without
// its enter, or an enter that never ends.
void TriggerEventsHandler3D::OnTriggerEnter(Engine::Collider* other) {
  if (IsZoneEntrant(other)) EnterTrigger(ReportedObject(other));
}
void TriggerEventsHandler3D::OnTriggerStay(Engine::Collider* other) {
  if (IsZoneEntrant(other)) StayInTrigger(ReportedObject(other));
}
void TriggerEventsHandler3D::OnTriggerExit(Engine::Collider* other) {
  if (IsZoneEntrant(other)) ExitTrigger(ReportedObject(other));
}

}  // namespace Game::Scripts::Components::Triggers
