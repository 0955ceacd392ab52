#pragma once
// UiInputSystem: the on-screen controls of a scene-placed level. The joystick moves, each
// axis snapped to full beyond 0.3 so a slightly slanted push still walks at full speed; a
// press on the jump button jumps; sprint holds from a press on the sprint button until the
// finger lifts. The centre-camera button is only held here for its owner.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/OnScreenStick.h"
#include "game/gameplay/IInputSystem.h"

namespace Game::Scripts::InputSystems {

class UiInputSystem : public Engine::Behaviour, public IInputSystem {
 public:
  static constexpr float SnapThreshold = 0.3f;

  // An axis beyond +-threshold becomes +-1; within it stays as it is.
  static Engine::Vector2 Snap(Engine::Vector2 value);

  Engine::Vector2 MovementInput() override;
  bool JumpInput() override { return false; }
  bool SprintInput() override { return _sprint; }
  void SetSprintInput(bool sprint) { _sprint = sprint; }
  Engine::Event<>& OnJumpInput() override { return _onJumpInput; }
  InputSystemType GetInputSystemType() override { return InputSystemType::Mobile; }
  void ResetInput() { _sprint = false; }

  Engine::UI::OnScreenStick* Joystick() const { return _joystick.Get(); }
  Engine::GameObject* JumpButton() const { return _jumpButton.Get(); }
  Engine::GameObject* SprintButton() const { return _sprintButton.Get(); }
  Engine::GameObject* CenterCameraButton() const { return _centerCameraButton.Get(); }
  void SetControls(Engine::UI::OnScreenStick* joystick, Engine::GameObject* jump, Engine::GameObject* sprint,
                   Engine::GameObject* centerCamera);
  // Shows or hides the joystick and the three buttons together.
  void SetControlsVisible(bool visible);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  void Hook();
  void OnJumpDown();
  void OnSprintDown() { _sprint = true; }
  void OnSprintUp() { _sprint = false; }

  Engine::Ref<Engine::UI::OnScreenStick> _joystick;
  Engine::Ref<Engine::GameObject> _jumpButton, _sprintButton, _centerCameraButton;
  bool _sprint = false;
  bool _hooked = false;
  Engine::Event<> _onJumpInput;
};

}  // namespace Game::Scripts::InputSystems
