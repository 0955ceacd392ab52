/*
 * Returns the player to the menu through a chain of network events: leaving the room leads to a
 * disconnect, and the disconnect leads to the scene switch. _isLeavingRoom marks a chain begun by
 * the button, so a connection lost for another reason is logged without loading the menu. The
 * events are heard only while the component is enabled, so it must stay enabled until the
 * disconnect arrives.
 */
#include "game/shell/BackToMainMenu.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/Scenes.h"

namespace Game::Scripts::UI {

using Engine::Net::NetworkClient;
using Engine::Net::NetworkSession;

const bool BackToMainMenu::registered = Engine::TypeBuilder<BackToMainMenu>("BackToMainMenu")
                                            .Base<Engine::Behaviour>()
                                            .Field("sceneName", &BackToMainMenu::sceneName)
                                            .Method("LeaveRoomAndGoToMenu", &BackToMainMenu::LeaveRoomAndGoToMenu)
                                            .Done();

void BackToMainMenu::Initialize(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService) {
  _sceneLoaderService = std::move(sceneLoaderService);
}

void BackToMainMenu::OnEnable() {
  // The client is remembered so that OnDisable unsubscribes from this same one, even if the
  // session's current client has changed since.
  _listened = NetworkSession::CurrentClient();
  if (!_listened) return;
  _listened->LeftRoom.Add({this, &BackToMainMenu::OnLeftRoom});
  _listened->Disconnected.Add({this, &BackToMainMenu::OnDisconnected});
}

void BackToMainMenu::OnDisable() {
  if (!_listened) return;
  _listened->LeftRoom.RemoveTarget(this);
  _listened->Disconnected.RemoveTarget(this);
  _listened = nullptr;
}

void BackToMainMenu::LeaveRoomAndGoToMenu() {
  if (_isLeavingRoom) return;
  // Set before the calls below, so a disconnect reported from inside them already finds it set.
  _isLeavingRoom = true;
  NetworkClient* client = NetworkSession::CurrentClient();
  if (client && client->InRoom()) client->LeaveRoom(/*becomeInactive=*/true);
  else if (client && client->IsConnected()) client->Disconnect();
  else LoadMainMenu();
}

void BackToMainMenu::OnLeftRoom() {
  Engine::Log::Info("Left room successfully");
  if (_listened) _listened->Disconnect();
}

void BackToMainMenu::OnDisconnected(Engine::Net::DisconnectCause cause) {
  Engine::Log::Info(std::string("BackToMainMenu: disconnected (") + Engine::Net::DisconnectCauseName(cause) + ")");
  if (_isLeavingRoom) LoadMainMenu();
}

void BackToMainMenu::LoadMainMenu() {
  // Cleared before the switcher check, so the button works again even when no menu could be
  // loaded.
  _isLeavingRoom = false;
  if (!_sceneLoaderService) {
    Engine::Log::Error("BackToMainMenu: no scene switcher was handed over, so the menu is not loaded");
    return;
  }
  _sceneLoaderService->SwitchToScene(ORBEX::SceneFromName(sceneName));
}

}  // namespace Game::Scripts::UI
