#pragma once
// TriggerObserver: reports the enter and exit contacts of the trigger volume on its object,
// with the other collider. Init finds that volume and switches it on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionListener.h"

namespace Game::Scripts::Gameplay {

class TriggerObserver : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  void Init();
  void Enable();
  void Disable();

  void OnTriggerEnter(Engine::Collider* other) override { _onEnter.Invoke(other); }
  void OnTriggerExit(Engine::Collider* other) override { _onExit.Invoke(other); }

  Engine::Event<Engine::Collider*>& OnEnter() { return _onEnter; }
  Engine::Event<Engine::Collider*>& OnExit() { return _onExit; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::Collider> _collider;
  Engine::Event<Engine::Collider*> _onEnter;
  Engine::Event<Engine::Collider*> _onExit;
};

}  // namespace Game::Scripts::Gameplay
