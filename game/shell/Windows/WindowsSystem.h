#pragma once
// WindowsSystem: the window set a level built on the scene-placed flow carries in its scene:
// the gameplay overlay, the game-over, pause and finish windows and, when the level has timed
// ad breaks, the time-to-break window. Each is registered wrapped as a full-screen window, so
// opening one closes all the others first. Separate from the game's window registry.
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/Windows/IWindow.h"
#include "game/shell/Windows/IWindowsSystem.h"

namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}
namespace Game::Scripts::Level {
class GameOverState;
class PauseState;
class TimeToBreakState;
}  // namespace Game::Scripts::Level

namespace Game::Scripts::Windows {

namespace Implementations {
class GameplayWindow;
class GameOverWindow;
class PauseWindow;
class FinishLevelWindow;
class TimeToBreakWindow;
}  // namespace Implementations

class WindowsSystem : public Engine::Behaviour, public IWindowsSystem {
 public:
  // Hands the states to the windows that forward their buttons to them; the level's set-up
  // calls it before play.
  void Initialize(Level::GameOverState* gameOverState, Level::PauseState* pauseState,
                  CheckpointSystem::CheckpointsSystem* checkpointsSystem);
  void InitializeTimeToBreak(Level::TimeToBreakState* timeToBreakState);

  void OpenWindow(std::type_index identifier) override;
  void CloseWindow(std::type_index identifier) override;
  void CloseAllWindows() override;
  using IWindowsSystem::CloseWindow;
  using IWindowsSystem::OpenWindow;

  Engine::Event<std::type_index>& OnWindowOpened() { return _onWindowOpened; }
  Engine::Event<std::type_index>& OnWindowClosed() { return _onWindowClosed; }

  Implementations::FinishLevelWindow* FinishLevelWindow() const { return _finishLevelWindow.Get(); }
  Implementations::GameOverWindow* GameOverWindow() const { return _gameOverWindow.Get(); }
  Implementations::PauseWindow* PauseWindow() const { return _pauseWindow.Get(); }
  Implementations::GameplayWindow* GameplayWindow() const { return _gameplayWindow.Get(); }
  Implementations::TimeToBreakWindow* TimeToBreakWindow() const { return _timeToBreakWindow.Get(); }

  // What the scene file sets, for a switcher put together in code (before it awakes).
  void SetWindows(Implementations::GameplayWindow* gameplay, Implementations::GameOverWindow* gameOver,
                  Implementations::PauseWindow* pause, Implementations::FinishLevelWindow* finish,
                  Implementations::TimeToBreakWindow* timeToBreak = nullptr);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  IWindow<std::type_index>& Find(std::type_index identifier);

  Engine::Ref<Implementations::GameplayWindow> _gameplayWindow;
  Engine::Ref<Implementations::GameOverWindow> _gameOverWindow;
  Engine::Ref<Implementations::PauseWindow> _pauseWindow;
  Engine::Ref<Implementations::FinishLevelWindow> _finishLevelWindow;
  Engine::Ref<Implementations::TimeToBreakWindow> _timeToBreakWindow;
  std::vector<std::unique_ptr<IWindow<std::type_index>>> _windows;
  Engine::Event<std::type_index> _onWindowOpened;
  Engine::Event<std::type_index> _onWindowClosed;
};

}  // namespace Game::Scripts::Windows
