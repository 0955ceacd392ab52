#pragma once
// UI: the HUD of a level built on the scene-placed flow: the checkpoint progress bar, the
// on-screen controls, the jump-booster button, the pause button (it opens the pause window)
// and the button that skips the map preview.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::InputSystems {
class UiInputSystem;
}
namespace Game::Scripts::Windows {
class WindowsSystem;
}

namespace Game::Scripts::Level::UserInterface {

class CheckpointsProgressBar;
class JumpBoosterButton;

class UI : public Engine::Behaviour {
 public:
  UserInterface::CheckpointsProgressBar* CheckpointsProgressBar() const { return _checkpointsProgressBar.Get(); }
  void SetCheckpointsProgressBar(UserInterface::CheckpointsProgressBar* bar);
  InputSystems::UiInputSystem* UiInputSystem() const { return _uiInputSystem.Get(); }
  void SetUiInputSystem(InputSystems::UiInputSystem* system);
  UserInterface::JumpBoosterButton* JumpBoosterButton() const { return _jumpBoosterButton.Get(); }
  void SetJumpBoosterButton(UserInterface::JumpBoosterButton* button);
  Windows::WindowsSystem* WindowsSystem() const { return _windowsSystem.Get(); }
  void SetWindowsSystem(Windows::WindowsSystem* system);
  Engine::UI::Button* PauseButton() const { return pauseButton.Get(); }
  Engine::UI::Button* SkipMapPreviewButton() const { return skipMapPreviewButton.Get(); }
  void SetButtons(Engine::UI::Button* pause, Engine::UI::Button* skipMapPreview) {
    pauseButton = pause;
    skipMapPreviewButton = skipMapPreview;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenPauseWindow();

  Engine::Ref<UserInterface::CheckpointsProgressBar> _checkpointsProgressBar;
  Engine::Ref<InputSystems::UiInputSystem> _uiInputSystem;
  Engine::Ref<UserInterface::JumpBoosterButton> _jumpBoosterButton;
  Engine::Ref<Windows::WindowsSystem> _windowsSystem;
  Engine::Ref<Engine::UI::Button> pauseButton;
  Engine::Ref<Engine::UI::Button> skipMapPreviewButton;
};

}  // namespace Game::Scripts::Level::UserInterface
