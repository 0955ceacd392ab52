#pragma once
// MenuManager: the main menu's front page: the play button opens the game-mode menu, which
// hides this page and shows it again when the player backs out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Game::Scripts::Menu::GameModeSelection {
class GameModeSelectionMenu;
}

namespace Game::Scripts::Menu {

class MenuManager : public Engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Show();
  void Hide();
  void PlayButtonClickHandle();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::UI::Button> _playButton;
  Engine::Ref<Engine::GameObject> _holder;
  Engine::Ref<GameModeSelection::GameModeSelectionMenu> _gameModeSelectionMenu;
};

}  // namespace Game::Scripts::Menu
