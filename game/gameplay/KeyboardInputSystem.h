#pragma once
// KeyboardInputSystem: W A S D move (a diagonal is as fast as a straight line), Space jumps,
// Left Shift sprints.
#include "engine/core/Component.h"
#include "game/gameplay/IInputSystem.h"

namespace Game::Scripts::InputSystems {

class KeyboardInputSystem : public Engine::Behaviour, public IInputSystem {
 public:
  Engine::Vector2 MovementInput() override;
  bool JumpInput() override;
  bool SprintInput() override;
  Engine::Event<>& OnJumpInput() override { return _onJumpInput; }
  InputSystemType GetInputSystemType() override { return InputSystemType::KeyboardMouse; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  Engine::Event<> _onJumpInput;
};

}  // namespace Game::Scripts::InputSystems
