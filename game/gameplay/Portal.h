#pragma once
// Portal: sends a character that enters it to the other portals of the same id, placed in
// front of the exit (outside its volume) and facing its way. Entry and side-to-side portals
// accept characters; an exit portal that has put a character out accepts none. Smoke bursts
// where the character goes in and where it comes out.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/Trigger.h"

namespace Game::Scripts::Level {

class Portal : public Engine::Behaviour {
 public:
  enum class PortalType { None = 0, Entry = 1, Exit = 2, SideToSide = 3 };
  static constexpr float kActivationDelay = 0.05f;  // seconds between entering and coming out

  void SetUp(Components::Triggers::Trigger* portalTrigger, int pairId, PortalType type, float spawnDistance = 2.5f);
  // Restores the recorded scale of entry and exit portals.
  void ResetObject();

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  int Id() const { return id; }

  Engine::Event<>& OnCharacterEnter() { return _onCharacterEnter; }
  Engine::Event<>& OnCharacterExit() { return _onCharacterExit; }
  // Shared by every portal: a character went into the first one.
  static Engine::Event<Portal*, Engine::GameObject*>& OnActivate();

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void StopListening();
  void OnEnter(Components::Triggers::Trigger& trigger, Engine::Component* component);
  void OnExit(Components::Triggers::Trigger& trigger, Engine::Component* component);
  void Activated(Portal* source, Engine::GameObject* character);
  Engine::Routine Enter(Engine::Ref<Engine::GameObject> character);
  void SendOut(Engine::GameObject* character);

  int id = 0;
  PortalType portalType = PortalType::None;
  float distaceSpawnCharacter = 2.5f;
  Engine::Ref<Components::Triggers::Trigger> trigger;

  Engine::Vector3 _initScale{1, 1, 1};
  bool _isActive = true;
  bool _listening = false;
  Engine::Event<> _onCharacterEnter, _onCharacterExit;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
