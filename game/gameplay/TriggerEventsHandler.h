#pragma once
// TriggerEventsHandler: relays the physics trigger events of its collider as events naming the
// object that entered, stayed in or left. The 3D and 2D variants say which object that is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler : public Engine::Behaviour {
 public:
  using TriggerEvent = Engine::Event<TriggerEventsHandler*, Engine::GameObject*>;

  TriggerEvent& OnEnterTrigger() { return _onEnter; }
  TriggerEvent& OnExitTrigger() { return _onExit; }
  TriggerEvent& OnStayInTrigger() { return _onStay; }

  void EnterTrigger(Engine::GameObject* object) { _onEnter.Invoke(this, object); }
  void ExitTrigger(Engine::GameObject* object) { _onExit.Invoke(this, object); }
  void StayInTrigger(Engine::GameObject* object) { _onStay.Invoke(this, object); }

 protected:
  TriggerEventsHandler() = default;
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  TriggerEvent _onEnter, _onExit, _onStay;

  static const bool registered;
};

}  // namespace Game::Scripts::Components::Triggers
