#pragma once
// JumpBoosterButton: the HUD button of the jump booster. A press (or the gamepad's right
// shoulder) starts the boost; the fill shows the boost running out, then a restart wait
// counts down with one decimal, and only after it can the booster be pressed again.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/IInputGamepadActionable.h"
#include "game/shell/Timer.h"

namespace Engine {
class Gamepad;
class InputAction;
}  // namespace Engine
namespace Game::Scripts::Character {
class CharacterJumpBooster;
}

namespace Game::Scripts::Level::UserInterface {

class JumpBoosterButton : public Engine::Behaviour, public InputSystems::IInputGamepadActionable {
 public:
  void Initialize(Scripts::Character::CharacterJumpBooster* booster);
  void TryActivate();
  std::shared_ptr<Engine::InputAction> InitializeInputAction(Engine::Gamepad& gamepad) override;

  bool IsActivated() const { return _isActivated; }
  bool CanActivate() const { return _canActivate; }
  Engine::UI::Button* Button() const { return _button.Get(); }
  Engine::UI::Image* ProgressBar() const { return _progressBar.Get(); }
  Engine::UI::Text* TimerRestartText() const { return timerRestartText.Get(); }
  void SetUp(Engine::UI::Button* button, Engine::UI::Image* progressBar, Engine::UI::Text* restartText) {
    _button = button;
    _progressBar = progressBar;
    timerRestartText = restartText;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Button> _button;
  Engine::Ref<Engine::UI::Image> _progressBar;
  Engine::Ref<Engine::UI::Text> timerRestartText;
  Engine::Ref<Scripts::Character::CharacterJumpBooster> _characterJumpBooster;
  TimerModule::Timer restartTimer{0};
  std::shared_ptr<Engine::InputAction> _useBoosterInputAction;
  bool _isActivated = false;
  bool _canActivate = true;
};

}  // namespace Game::Scripts::Level::UserInterface
