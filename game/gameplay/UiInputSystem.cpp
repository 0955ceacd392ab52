/*
 * Feeds movement, sprint and jump from on-screen controls into the input interface. Movement is
 * read from the joystick on request, sprint is a flag set and cleared by press and release, and
 * jump is raised as an event. Presses arrive through a PointerPressRelay on each of the two
 * buttons, which Hook subscribes to and OnDestroy lets go of.
 */
#include "game/gameplay/UiInputSystem.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PointerPressRelay.h"

namespace Game::Scripts::InputSystems {

const bool UiInputSystem::registered = Engine::TypeBuilder<UiInputSystem>("UiInputSystem")
                                           .Base<Engine::Behaviour>()
                                           .Field("joystick", &UiInputSystem::_joystick)
                                           .Field("jumpButton", &UiInputSystem::_jumpButton)
                                           .Field("sprintButton", &UiInputSystem::_sprintButton)
                                           .Field("centerCameraButton", &UiInputSystem::_centerCameraButton)
                                           .Done();

namespace {

// The threshold itself does not snap: 0.3 stays 0.3, while 0.31 becomes 1 and -0.5 becomes -1.
float SnapAxis(float value) {
  if (std::abs(value) <= UiInputSystem::SnapThreshold) return value;
  return value > 0 ? 1.0f : -1.0f;
}

// Reuses a relay already on the object and adds one only when there is none. Null in gives null
// out, so unassigned buttons are skipped.
PointerPressRelay* RelayOn(Engine::GameObject* object) {
  if (!object) return nullptr;
  auto* relay = object->GetComponent<PointerPressRelay>();
  return relay ? relay : object->AddComponent<PointerPressRelay>();
}

}  // namespace

// Axes are treated separately, so (0.9, 0.2) becomes (1, 0.2) and (0.5, 0.5) becomes (1, 1), which
// is longer than 1.
Engine::Vector2 UiInputSystem::Snap(Engine::Vector2 value) { return {SnapAxis(value.x), SnapAxis(value.y)}; }

Engine::Vector2 UiInputSystem::MovementInput() {
  Engine::UI::OnScreenStick* joystick = _joystick.Get();
  return joystick ? Snap(joystick->Value()) : Engine::Vector2{0, 0};
}

void UiInputSystem::SetControls(Engine::UI::OnScreenStick* joystick, Engine::GameObject* jump,
                                Engine::GameObject* sprint, Engine::GameObject* centerCamera) {
  _joystick = joystick;
  _jumpButton = jump;
  _sprintButton = sprint;
  _centerCameraButton = centerCamera;
  _hooked = false;
  Hook();
}

void UiInputSystem::Awake() { Hook(); }

// Reached from both Awake and SetControls; the flag keeps Awake from subscribing again when
// SetControls has already run.
void UiInputSystem::Hook() {
  if (_hooked) return;
  _hooked = true;
  if (auto* jump = RelayOn(_jumpButton.Get())) jump->OnDown().Add({this, &UiInputSystem::OnJumpDown});
  if (auto* sprint = RelayOn(_sprintButton.Get())) {
    sprint->OnDown().Add({this, &UiInputSystem::OnSprintDown});
    sprint->OnUp().Add({this, &UiInputSystem::OnSprintUp});
  }
}

void UiInputSystem::OnDestroy() {
  for (auto* button : {_jumpButton.Get(), _sprintButton.Get()}) {
    // Looks the relay up without RelayOn, which would add a component during teardown. The
    // centre-camera button is left out because Hook never subscribes to it.
    if (auto* relay = button ? button->GetComponent<PointerPressRelay>() : nullptr) {
      relay->OnDown().RemoveTarget(this);
      relay->OnUp().RemoveTarget(this);
    }
  }
}

// The only way a jump is reported: JumpInput() returns false at all times, so users must listen to
// OnJumpInput().
void UiInputSystem::OnJumpDown() { _onJumpInput.Invoke(); }

void UiInputSystem::SetControlsVisible(bool visible) {
  if (auto* joystick = _joystick.Get()) joystick->GetGameObject()->SetActive(visible);
  for (auto* button : {_jumpButton.Get(), _sprintButton.Get(), _centerCameraButton.Get()})
    if (button) button->SetActive(visible);
}

}  // namespace Game::Scripts::InputSystems
