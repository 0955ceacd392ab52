/*
 * Tracks the device used last as one process-wide type and keeps the on-screen controls in step
 * with it. The two GetControl methods build the input objects and then switch to the platform's
 * type; touches found in Update switch it to Mobile. A real change goes through
 * ChangeCurrentInputSystem, which raises the events, and an enabled manager answers the untyped
 * one with RefreshControls. The type and the camera handler live in Shared, so they belong to no
 * single manager.
 */
#include "game/gameplay/InputSystemManager.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CombinedInputSystem.h"
#include "game/gameplay/GamepadInputHandler.h"
#include "game/gameplay/GamepadInputSystem.h"
#include "game/gameplay/KeyboardInputSystem.h"
#include "game/gameplay/MixedInputHandler.h"
#include "game/gameplay/TouchInputHandler.h"
#include "game/gameplay/UiInputSystem.h"

namespace Game::Scripts::InputSystems {

// The strings are independent of the member names: "uInputSystem" is bound to _uiInputSystem.
const bool InputSystemManager::registered = Engine::TypeBuilder<InputSystemManager>("InputSystemManager")
                                                .Base<Engine::Behaviour>()
                                                .Field("keyboardInputSystem", &InputSystemManager::_keyboardInputSystem)
                                                .Field("gamepadInputSystem", &InputSystemManager::_gamepadInputSystem)
                                                .Field("uInputSystem", &InputSystemManager::_uiInputSystem)
                                                .Done();

namespace {

// Process-wide: the type and the camera handler outlive the level scene, and a fresh
// runtime (a test, a new run) starts from nothing.
struct SharedState {
  InputSystemType type = InputSystemType::None;
  std::shared_ptr<IInputHandler> handler;
};

// Both statics are initialised on the first call, so the reset hook is added once, however often
// the state is read.
SharedState& Shared() {
  static SharedState state;
  static const bool resets = [] {
    Engine::Runtime::AddResetHook([] { state = SharedState{}; });
    return true;
  }();
  (void)resets;
  return state;
}

}  // namespace

InputSystemType InputSystemManager::CurrentInputSystemType() { return Shared().type; }

InputSystemType InputSystemManager::PlatformInputSystemType() {
  return Engine::Application::IsMobilePlatform() ? InputSystemType::Mobile : InputSystemType::KeyboardMouse;
}

Engine::Event<InputSystemType>& InputSystemManager::OnInputSystemChanged() {
  return Engine::ClassEvent<InputSystemManager, struct ChangedTag, InputSystemType>();
}

Engine::Event<>& InputSystemManager::OnInputSystemChangedAny() {
  return Engine::ClassEvent<InputSystemManager, struct ChangedAnyTag>();
}

// Returns a reference to the shared slot, so a later build or a runtime reset changes what it
// shows; copy the pointer to keep a handler.
const std::shared_ptr<IInputHandler>& InputSystemManager::InputSystemHandler() { return Shared().handler; }

void InputSystemManager::ChangeCurrentInputSystem(InputSystemType type) {
  if (type == Shared().type) return;
  // The type is stored before the events, because RefreshControls reads it back from the shared
  // state instead of receiving it.
  Shared().type = type;
  OnInputSystemChanged().Invoke(type);
  OnInputSystemChangedAny().Invoke();
  Engine::Log::Info(std::string("Input system changed to: ") + InputSystemTypeName(type));
}

std::shared_ptr<IInputSystem> InputSystemManager::GetControlInputSystem() {
  // The pointers are read at this moment, so a later SetSystems does not change the list passed
  // here.
  auto combined = std::make_shared<CombinedInputSystem>(
      std::vector<IInputSystem*>{_keyboardInputSystem.Get(), _uiInputSystem.Get(), _gamepadInputSystem.Get()});
  ChangeCurrentInputSystem(PlatformInputSystemType());
  return combined;
}

std::shared_ptr<IInputHandler> InputSystemManager::GetControlInputHandlerSystem() {
  auto mixed = std::make_shared<MixedInputHandler>(
      std::vector<std::shared_ptr<IInputHandler>>{std::make_shared<TouchInputHandler>(TouchRotationSpeed),
                                                  std::make_shared<GamepadInputHandler>(GamepadRotationSpeed)});
  // Stored before the type changes, so that a listener to the change already finds the new
  // handler.
  Shared().handler = mixed;
  ChangeCurrentInputSystem(PlatformInputSystemType());
  return mixed;
}

void InputSystemManager::SetSystems(KeyboardInputSystem* keyboard, GamepadInputSystem* gamepad, UiInputSystem* ui) {
  _keyboardInputSystem = keyboard;
  _gamepadInputSystem = gamepad;
  _uiInputSystem = ui;
  // New systems raise no change event, so the controls just assigned have to be brought in line
  // here.
  RefreshControls();
}

void InputSystemManager::OnEnable() {
  OnInputSystemChangedAny().Add({this, &InputSystemManager::RefreshControls});
  // Catches up with changes made while this manager was disabled and not subscribed.
  RefreshControls();
}

void InputSystemManager::OnDisable() {
  // This is the handler built last, whichever manager built it.
  if (const auto& handler = Shared().handler) handler->Disable();
  OnInputSystemChangedAny().Remove({this, &InputSystemManager::RefreshControls});
}

void InputSystemManager::Update() {
  if (Shared().type == InputSystemType::Mobile) return;
  for (const Engine::Touch& touch : Engine::Input::Touches()) {
    // Only a new touch counts: a finger already resting on the screen does not undo a switch to
    // the keyboard or gamepad.
    if (touch.phase == Engine::TouchPhase::Began) {
      ChangeCurrentInputSystem(InputSystemType::Mobile);
      return;
    }
  }
}

void InputSystemManager::RefreshControls() {
  UiInputSystem* ui = _uiInputSystem.Get();
  if (!ui) return;
  const InputSystemType type = Shared().type;
  ui->SetControlsVisible(type == InputSystemType::None || type == InputSystemType::Mobile);
}

}  // namespace Game::Scripts::InputSystems
