/*
 * Finds the collider on its own object and switches it on and off, which starts and stops the
 * contacts it passes on.
 */
#include "game/gameplay/TriggerObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Gameplay {

const bool TriggerObserver::registered =
    Engine::TypeBuilder<TriggerObserver>("TriggerObserver").Base<Engine::Behaviour>().Done();

void TriggerObserver::Init() {
  _collider = GetGameObject()->GetComponent<Engine::Collider>();
  // Without a collider only this error is logged; Enable and Disable then do nothing.
  if (!_collider) Engine::Log::Error("TriggerObserver " + GetGameObject()->Name() + ": no collider to observe");
  Enable();
}

void TriggerObserver::Enable() {
  if (_collider) _collider->SetEnabled(true);
}

void TriggerObserver::Disable() {
  if (_collider) _collider->SetEnabled(false);
}

}  // namespace Game::Scripts::Gameplay
