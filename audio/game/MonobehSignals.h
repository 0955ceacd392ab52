#pragma once
// MonobehSignals: relays the engine's per-frame update (and its awake and start) to plain
// objects such as sounds that fade with distance or loop while pinged. Instance() makes the
// relay on first use on an unnamed object kept across scene loads, and again if that object
// was destroyed. Handlers are held as delegates: a subscriber keeps a Ref to the relay it
// joined and removes itself through it before it dies.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Scripts::Sounds {

class MonobehSignals final : public Engine::Behaviour {
 public:
  static MonobehSignals& Instance();

  Engine::Event<>& OnUpdate() { return _onUpdate; }
  Engine::Event<>& OnStart() { return _onStart; }
  Engine::Event<>& OnAwake() { return _onAwake; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Event<> _onUpdate, _onStart, _onAwake;
};

}  // namespace Game::Scripts::Sounds
