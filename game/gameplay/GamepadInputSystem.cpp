/*
 * Polls gamepad actions once a frame and keeps the results for the getters, with a jump also
 * raised as an event. Awake and Update both reach TrySetUp, which waits for a gamepad and runs its
 * set-up once, since _move being set is what marks it done. OnDestroy disables both the system's
 * own actions and those collected from other components.
 */
#include "game/gameplay/GamepadInputSystem.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/IInputGamepadActionable.h"

namespace Game::Scripts::InputSystems {

const bool GamepadInputSystem::registered =
    Engine::TypeBuilder<GamepadInputSystem>("GamepadInputSystem").Base<Engine::Behaviour>().Done();

void GamepadInputSystem::Awake() { TrySetUp(); }

void GamepadInputSystem::TrySetUp() {
  _lastAttempt = static_cast<float>(Engine::Time::GameTime());
  Engine::Gamepad* gamepad = Engine::InputSystem::Current().CurrentGamepad();
  if (!gamepad || IsSetUp()) return;
  for (auto* actionable : Engine::Runtime::Current().FindObjectsOfType<IInputGamepadActionable>(true)) {
    // A component that throws is logged and skipped, so the rest still get their actions and the
    // system its own.
    try {
      if (auto action = actionable->InitializeInputAction(*gamepad)) _collected.push_back(std::move(action));
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("GamepadInputSystem: a component's gamepad action failed: ") + e.what());
    } catch (...) {
      Engine::Log::Error("GamepadInputSystem: a component's gamepad action failed");
    }
  }
  _move = std::make_unique<Engine::InputAction>("Move", Engine::InputActionType::Value, "<Gamepad>/leftStick");
  _jumpAction = std::make_unique<Engine::InputAction>("Jump", Engine::InputActionType::Button, "<Gamepad>/buttonSouth");
  _sprintAction = std::make_unique<Engine::InputAction>("Sprint", Engine::InputActionType::Value,
                                                        "<Gamepad>/rightTrigger");
  _move->Enable();
  _jumpAction->Enable();
  _sprintAction->Enable();
}

void GamepadInputSystem::Update() {
  if (!IsSetUp()) {
    if (Engine::Time::GameTime() - _lastAttempt >= RetrySeconds) TrySetUp();
    if (!IsSetUp()) return;
  }
  _movement = _move->ReadValue<Engine::Vector2>();
  // Raised before _jump is updated: a listener that reads JumpInput here sees the previous frame's
  // value, but the new movement.
  if (_jumpAction->WasPressedThisFrame()) _onJumpInput.Invoke();
  _jump = _jumpAction->IsPressed();
  _sprint = _sprintAction->ReadValue<float>() > SprintThreshold;
}

void GamepadInputSystem::OnDestroy() {
  // These are still null if no gamepad was ever found.
  for (auto* action : {_move.get(), _jumpAction.get(), _sprintAction.get()})
    if (action) action->Disable();
  for (auto& action : _collected)
    if (action) action->Disable();
  _collected.clear();
}

}  // namespace Game::Scripts::InputSystems
