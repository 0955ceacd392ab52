#pragma once
// CombinedInputSystem: several devices' systems as one. Whichever system the player uses
// (the first, in array order, that moves, jumps or sprints) becomes the active one and tells
// the input system manager its type, so the on-screen controls follow the device in hand.
// A system that is a scene component is skipped once its object is gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IInputSystem.h"

namespace Game::Scripts::InputSystems {

class CombinedInputSystem final : public IInputSystem {
 public:
  explicit CombinedInputSystem(std::vector<IInputSystem*> systems);
  ~CombinedInputSystem() override;
  CombinedInputSystem(const CombinedInputSystem&) = delete;
  CombinedInputSystem& operator=(const CombinedInputSystem&) = delete;

  Engine::Vector2 MovementInput() override;
  bool JumpInput() override;
  bool SprintInput() override;
  Engine::Event<>& OnJumpInput() override { return _onJumpInput; }
  // The active system's type; None before any has been used.
  InputSystemType GetInputSystemType() override;

  IInputSystem* Active() const { return _active; }

 private:
  struct Entry {
    IInputSystem* system;
    Engine::Ref<Engine::Component> owner;  // empty for a system that is no component
    bool component;
  };
  bool Alive(const Entry& entry) const { return !entry.component || entry.owner.IsAlive(); }
  void MakeActive(IInputSystem* system);
  void OnAnyJump();

  std::vector<Entry> _systems;
  IInputSystem* _active = nullptr;
  Engine::Event<>::Handler _jumpHandler;
  Engine::Event<> _onJumpInput;
};

}  // namespace Game::Scripts::InputSystems
