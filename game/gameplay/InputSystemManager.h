#pragma once
// InputSystemManager: knows which kind of device the player of a scene-placed level used
// last (process-wide, so it survives scene changes) and shows the on-screen controls only
// while that is a touch screen (or nothing yet). It builds the combined input system and the
// mixed camera handler for the level's character and camera.
//
// A run starts with the platform's own type: a phone shows its controls before the first
// touch, since hidden controls could never be touched to bring them back. For the same
// reason a finger going down anywhere on the screen brings them back after a keyboard or a
// gamepad hid them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/IInputHandler.h"
#include "game/gameplay/IInputSystem.h"
#include "game/gameplay/InputSystemType.h"

namespace Game::Scripts::InputSystems {

class KeyboardInputSystem;
class GamepadInputSystem;
class UiInputSystem;

class InputSystemManager : public Engine::Behaviour {
 public:
  static constexpr float TouchRotationSpeed = 2.0f;
  static constexpr float GamepadRotationSpeed = 100.0f;

  static InputSystemType CurrentInputSystemType();
  // Mobile on phones and tablets, keyboard and mouse elsewhere.
  static InputSystemType PlatformInputSystemType();
  // Stores a new type, raises OnInputSystemChanged(type), then OnInputSystemChangedAny, and
  // logs it; the same type again does nothing.
  static void ChangeCurrentInputSystem(InputSystemType type);
  static Engine::Event<InputSystemType>& OnInputSystemChanged();
  static Engine::Event<>& OnInputSystemChangedAny();
  // The camera handler built last; null until one is built.
  static const std::shared_ptr<IInputHandler>& InputSystemHandler();

  // A new combined system over the keyboard, on-screen and gamepad systems, in this order.
  std::shared_ptr<IInputSystem> GetControlInputSystem();
  // A new mixed handler over touch (speed 2) and the gamepad (speed 100), kept as
  // InputSystemHandler.
  std::shared_ptr<IInputHandler> GetControlInputHandlerSystem();

  KeyboardInputSystem* Keyboard() const { return _keyboardInputSystem.Get(); }
  GamepadInputSystem* Gamepad() const { return _gamepadInputSystem.Get(); }
  UiInputSystem* Ui() const { return _uiInputSystem.Get(); }
  void SetSystems(KeyboardInputSystem* keyboard, GamepadInputSystem* gamepad, UiInputSystem* ui);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshControls();

  Engine::Ref<KeyboardInputSystem> _keyboardInputSystem;
  Engine::Ref<GamepadInputSystem> _gamepadInputSystem;
  Engine::Ref<UiInputSystem> _uiInputSystem;
};

}  // namespace Game::Scripts::InputSystems
