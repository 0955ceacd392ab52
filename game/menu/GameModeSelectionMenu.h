#pragma once
// GameModeSelectionMenu: the choice between single play and multiplayer. Single play asks the
// rooms service for the hidden room of one (no server: the tower loads at once); multiplayer
// opens the rooms menu, which comes back here through OpenMenu when the player backs out.
// The entries' buttons take clicks only while the menu is open.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Game::Scripts::Infrastructure {
class ISceneLoaderService;
}
namespace Game::Scripts::CustomNet {
class NetServicesProvider;
}
namespace Game::Scripts::Menu {
class MenuManager;
class IRoomsMenu;
}  // namespace Game::Scripts::Menu

namespace Game::Scripts::Menu::GameModeSelection {

class SelectableGameMode;

class GameModeSelectionMenu : public Engine::Behaviour {
 public:
  static constexpr const char* kOfflineRoomName = "OfflineRooom";

  void Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService,
                 std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider);

  void OpenMenu();
  void Hide();
  void Back();
  void SinglePLayerSelectHandle();
  void MultiplayerSelectHandle();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetInteractable(bool value);
  IRoomsMenu* RoomsMenu() const;

  Engine::Ref<Engine::GameObject> _menuPanel;
  Engine::Ref<SelectableGameMode> _singlePlayer;
  Engine::Ref<SelectableGameMode> _multiPlayer;
  Engine::Ref<Engine::UI::Button> _backButton;
  Engine::Ref<MenuManager> _previousMenu;
  Engine::Ref<Engine::GameObject> _roomsSelection;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
  std::shared_ptr<CustomNet::NetServicesProvider> _netServicesProvider;
};

}  // namespace Game::Scripts::Menu::GameModeSelection
