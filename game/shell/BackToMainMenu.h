#pragma once
// BackToMainMenu: the settings window's button back to the menu. In a room it leaves the room
// as an inactive player (the room keeps the slot for the player's time to live), then
// disconnects, and loads the menu once the disconnect is reported; when neither in a room nor
// connected it loads the menu at once. Presses while leaving are ignored.
//
// sceneName names the menu scene (default "MainMenu"). The settings window hands over the scene
// switcher (Initialize) each time it opens; the template binds the button's click to
// LeaveRoomAndGoToMenu.
#include <memory>
#include <string>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Component.h"
#include "engine/net/DisconnectCause.h"

namespace Engine::Net {
class NetworkClient;
}

namespace Game::Scripts::UI {

class BackToMainMenu : public Engine::Behaviour {
 public:
  std::string sceneName = "MainMenu";

  void Initialize(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService);
  void LeaveRoomAndGoToMenu();
  void LoadMainMenu();
  bool IsLeavingRoom() const { return _isLeavingRoom; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLeftRoom();
  void OnDisconnected(Engine::Net::DisconnectCause cause);

  bool _isLeavingRoom = false;
  Engine::Net::NetworkClient* _listened = nullptr;
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoaderService;
};

}  // namespace Game::Scripts::UI
