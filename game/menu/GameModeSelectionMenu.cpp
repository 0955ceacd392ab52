/*
 * Runs the game mode screen: it opens over the previous menu, and a choice hides it and passes
 * control to the rooms service or the rooms menu. Clicks are subscribed while the component is
 * enabled, whereas the rooms menu's return event is held from the first successful subscription
 * until destruction, so that it can reopen this screen. Scene references are checked before use,
 * so a scene lacking one of them loses only that part.
 */
#include "game/menu/GameModeSelectionMenu.h"

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/AnalyticsManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SelectableGameMode.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/RoomsSelectionMenuConstructor.h"

namespace Game::Scripts::Menu::GameModeSelection {

const bool GameModeSelectionMenu::registered = [] {
  Engine::InjectionRegistry::Register(&GameModeSelectionMenu::Construct);
  return Engine::TypeBuilder<GameModeSelectionMenu>("GameModeSelectionMenu")
      .Base<Engine::Behaviour>()
      .Field("_menuPanel", &GameModeSelectionMenu::_menuPanel)
      .Field("_singlePlayer", &GameModeSelectionMenu::_singlePlayer)
      .Field("_multiPlayer", &GameModeSelectionMenu::_multiPlayer)
      .Field("_backButton", &GameModeSelectionMenu::_backButton)
      .Field("_previousMenu", &GameModeSelectionMenu::_previousMenu)
      .Field("_roomsSelection", &GameModeSelectionMenu::_roomsSelection)
      .Done();
}();

void GameModeSelectionMenu::Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService,
                                      std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider) {
  _sceneLoaderService = std::move(sceneLoaderService);
  _netServicesProvider = std::move(netServicesProvider);
}

// The rooms menu builds its controller when the scene is injected, before any first frame.
void GameModeSelectionMenu::Start() { ListenToTheRoomsMenu(); }

// Can be called repeatedly: the flag keeps OpenMenu from being added twice, and it is set only
// once a controller was there to subscribe to. A call made too early therefore changes nothing and
// can be repeated.
void GameModeSelectionMenu::ListenToTheRoomsMenu() {
  if (_listeningToTheRoomsMenu || !_roomsSelection || !_roomsSelection->Controller()) return;
  _roomsSelection->Controller()->OnReturnToGameModeSelection().Add({this, &GameModeSelectionMenu::OpenMenu});
  _listeningToTheRoomsMenu = true;
}

void GameModeSelectionMenu::OnDestroy() {
  // The controller may be gone before this menu, so it is checked again before unsubscribing.
  if (_listeningToTheRoomsMenu && _roomsSelection && _roomsSelection->Controller())
    _roomsSelection->Controller()->OnReturnToGameModeSelection().RemoveTarget(this);
}

void GameModeSelectionMenu::OnEnable() {
  if (_backButton) _backButton->OnClick().Add({this, &GameModeSelectionMenu::Back});
  if (_singlePlayer) _singlePlayer->OnSelect().Add({this, &GameModeSelectionMenu::SinglePLayerSelectHandle});
  if (_multiPlayer) _multiPlayer->OnSelect().Add({this, &GameModeSelectionMenu::MultiplayerSelectHandle});
}

// Mirrors OnEnable pair by pair; a handler left out here would be added again on the next enable
// and run twice per click.
void GameModeSelectionMenu::OnDisable() {
  if (_backButton) _backButton->OnClick().Remove({this, &GameModeSelectionMenu::Back});
  if (_singlePlayer) _singlePlayer->OnSelect().Remove({this, &GameModeSelectionMenu::SinglePLayerSelectHandle});
  if (_multiPlayer) _multiPlayer->OnSelect().Remove({this, &GameModeSelectionMenu::MultiplayerSelectHandle});
}

void GameModeSelectionMenu::OpenMenu() {
  // The panel is activated before its entries are shown, and clicks are allowed last, when the
  // screen is complete.
  if (_menuPanel) _menuPanel->SetActive(true);
  if (_previousMenu) _previousMenu->Hide();
  if (_singlePlayer) _singlePlayer->Show();
  if (_multiPlayer) _multiPlayer->Show();
  SetInteractable(true);
}

void GameModeSelectionMenu::Hide() {
  // Clicks are turned off as well as the panel, so a button reference kept elsewhere also reads as
  // not interactable.
  SetInteractable(false);
  if (_menuPanel) _menuPanel->SetActive(false);
}

void GameModeSelectionMenu::Back() {
  Hide();
  if (_previousMenu) _previousMenu->Show();
}

void GameModeSelectionMenu::SinglePLayerSelectHandle() {
  // Hiding first disables the entries, so a second click cannot ask for another room while the
  // first is being made.
  Hide();
  ORBEX::AnalyticsManager::Log("MainMenu_UI", "Singleplayer");
  if (!_netServicesProvider) {
    Engine::Log::Error("GameModeSelectionMenu: single play needs the rooms service, which was not injected");
    return;
  }
  _netServicesProvider->CreateRoomRequestHandle(kOfflineRoomName, 1, "", false);
}

void GameModeSelectionMenu::MultiplayerSelectHandle() {
  Hide();
  ORBEX::AnalyticsManager::Log("MainMenu_UI", "Multiplayer");
  // A second chance to subscribe if the controller did not exist at Start. It has to come before
  // Open, or the player's return from the rooms menu would go unheard.
  ListenToTheRoomsMenu();
  if (_roomsSelection && _roomsSelection->Controller()) _roomsSelection->Controller()->Open();
  else Engine::Log::Error("GameModeSelectionMenu: the scene has no rooms menu to open");
}

void GameModeSelectionMenu::SetInteractable(bool value) {
  if (_singlePlayer) _singlePlayer->SetInteractible(value);
  if (_multiPlayer) _multiPlayer->SetInteractible(value);
  if (_backButton) _backButton->SetInteractable(value);
}

}  // namespace Game::Scripts::Menu::GameModeSelection
