#pragma once
// PauseWindow: holds the climb while it is open; its buttons go back to the main menu or resume.
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/Windows/IWindow.h"
#include "game/shell/Windows/MainMenuSwitch.h"

namespace Game::Scripts::Level {
class PauseState;
}

namespace Game::Scripts::Windows::Implementations {

class PauseWindow : public Engine::Behaviour, public IWindow<std::type_index> {
 public:
  void Initialize(Level::PauseState* pauseState) { _pauseState = pauseState; }

  std::type_index Identifier() const override { return typeid(PauseWindow); }
  // Enters the pause state, then shows.
  void Open() override;
  void Close() override;

  Engine::UI::Button* MainMenuButton() const { return _mainMenuButton.Get(); }
  Engine::UI::Button* ResumeButton() const { return _resumeButton.Get(); }

  void Construct(Engine::DiContainer& container) { _mainMenu.Construct(container); }

  // What the scene file sets, for a window put together in code.
  void SetUp(Engine::UI::Button* mainMenu, Engine::UI::Button* resume) {
    _mainMenuButton = mainMenu;
    _resumeButton = resume;
  }
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  MainMenuSwitch _mainMenu;
  void BackToMenu();
  void Resume();

  Engine::Ref<Engine::UI::Button> _mainMenuButton;
  Engine::Ref<Engine::UI::Button> _resumeButton;
  Level::PauseState* _pauseState = nullptr;  // owned by the level's initializer, which outlives this
};

}  // namespace Game::Scripts::Windows::Implementations
