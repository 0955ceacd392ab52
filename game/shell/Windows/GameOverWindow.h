#pragma once
// GameOverWindow: shown a moment after the character died. Resume goes on from the current
// checkpoint; skip (after a rewarded ad) goes on from the next one, offered only while there is
// a next one and an ad is ready; the main-menu button leaves the level. On a gamepad the south
// button resumes and the north button skips.
#include <memory>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/gameplay/IInputGamepadActionable.h"
#include "game/shell/Windows/IWindow.h"
#include "game/shell/Windows/MainMenuSwitch.h"

namespace Engine {
class Gamepad;
class InputAction;
}  // namespace Engine
namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}
namespace Game::Scripts::Level {
class GameOverState;
}

namespace Game::Scripts::Windows::Implementations {

class GameOverWindow : public Engine::Behaviour,
                       public IWindow<std::type_index>,
                       public InputSystems::IInputGamepadActionable {
 public:
  void Initialize(Level::GameOverState* gameOverState, CheckpointSystem::CheckpointsSystem* checkpointsSystem);

  std::type_index Identifier() const override { return typeid(GameOverWindow); }
  // Decides whether skipping is offered, then shows.
  void Open() override;
  void Close() override;

  // Makes and enables the gamepad's "ResumeLevel" (south) and "SkipLevel" (north) actions;
  // returns the resume action.
  std::shared_ptr<Engine::InputAction> InitializeInputAction(Engine::Gamepad& gamepad) override;

  Engine::UI::Button* MainMenuButton() const { return _mainMenuButton.Get(); }
  Engine::UI::Button* ResumeButton() const { return _resumeButton.Get(); }
  Engine::UI::Button* SkipLevelButton() const { return _skipLevelButton.Get(); }

  void Construct(Engine::DiContainer& container) { _mainMenu.Construct(container); }

  // What the scene file sets, for a window put together in code.
  void SetUp(Engine::UI::Button* mainMenu, Engine::UI::Button* resume, Engine::UI::Button* skipLevel) {
    _mainMenuButton = mainMenu;
    _resumeButton = resume;
    _skipLevelButton = skipLevel;
  }
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  MainMenuSwitch _mainMenu;
  void BackToMenu();
  void Resume();
  void Skip();

  Engine::Ref<Engine::UI::Button> _mainMenuButton;
  Engine::Ref<Engine::UI::Button> _resumeButton;
  Engine::Ref<Engine::UI::Button> _skipLevelButton;
  Engine::Ref<Level::GameOverState> _gameOverState;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> _checkpointsSystem;
  std::shared_ptr<Engine::InputAction> _resumeAction;
  std::shared_ptr<Engine::InputAction> _skipLevelAction;
};

}  // namespace Game::Scripts::Windows::Implementations
