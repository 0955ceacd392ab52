#pragma once
// GamepadInputSystem: the left stick moves, the south button jumps, the right trigger past
// half way sprints. Its actions are made once a gamepad is present (looked for at creation
// and then every 5 s of game time); at that moment it also hands every gamepad-aware
// component of the loaded scenes its own action, and disables them all when destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputAction.h"
#include "game/gameplay/IInputSystem.h"

namespace Game::Scripts::InputSystems {

class GamepadInputSystem : public Engine::Behaviour, public IInputSystem {
 public:
  static constexpr float RetrySeconds = 5.0f;
  static constexpr float SprintThreshold = 0.5f;

  Engine::Vector2 MovementInput() override { return _movement; }
  bool JumpInput() override { return _jump; }
  bool SprintInput() override { return _sprint; }
  Engine::Event<>& OnJumpInput() override { return _onJumpInput; }
  InputSystemType GetInputSystemType() override { return InputSystemType::Gamepad; }

  bool IsSetUp() const { return _move != nullptr; }
  const std::vector<std::shared_ptr<Engine::InputAction>>& CollectedActions() const { return _collected; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TrySetUp();

  std::unique_ptr<Engine::InputAction> _move, _jumpAction, _sprintAction;
  std::vector<std::shared_ptr<Engine::InputAction>> _collected;
  float _lastAttempt = 0;
  Engine::Vector2 _movement{0, 0};
  bool _jump = false, _sprint = false;
  Engine::Event<> _onJumpInput;
};

}  // namespace Game::Scripts::InputSystems
