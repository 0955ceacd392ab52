#pragma once
// GameModeSelectionMenu: the choice between single play and multiplayer. Single play asks the
// rooms service for the hidden room of one (no server: the tower loads at once); multiplayer
// opens the rooms menu, which hands the screen back here when the player leaves it.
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
}
namespace Game::Scripts::Menu::RoomsSelection {
class RoomsSelectionMenuConstructor;
}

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
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetInteractable(bool value);
  void ListenToTheRoomsMenu();

  Engine::Ref<Engine::GameObject> _menuPanel;
  Engine::Ref<SelectableGameMode> _singlePlayer;
  Engine::Ref<SelectableGameMode> _multiPlayer;
  Engine::Ref<Engine::UI::Button> _backButton;
  Engine::Ref<MenuManager> _previousMenu;
  Engine::Ref<RoomsSelection::RoomsSelectionMenuConstructor> _roomsSelection;
  bool _listeningToTheRoomsMenu = false;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
  std::shared_ptr<CustomNet::NetServicesProvider> _netServicesProvider;
};

}  // namespace Game::Scripts::Menu::GameModeSelection
