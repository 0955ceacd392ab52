#pragma once
// RoomSelectionMenuController: the rooms menu's operations over the rooms service. The mode
// choice opens the menu with Open(); the menu connects with the player's name, waits for the
// lobby and then shows the room list (its four states live in RoomsMenuStateMachine). Back
// disconnects and hands the screen back through OnReturnToGameModeSelection, which the mode
// choice listens to, so the menu needs nothing of it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/RoomInfo.h"
#include "engine/tween/Tween.h"
#include "game/multiplayer/RoomSelectionMenuModel.h"
#include "game/multiplayer/RoomSelectionMenuView.h"

namespace Game::Scripts::Infrastructure {
class IChooseNameService;
}
namespace Game::Scripts::Infrastructure::RootComposition {
class ICoroutineRunner;
}
namespace Game::Scripts::CustomNet {
class NetServicesProvider;
}

namespace Game::Scripts::Menu::RoomsSelection::StateMachine {
class RoomsMenuStateMachine;
}

namespace Game::Scripts::Menu::RoomsSelection {

class RoomSelectionMenuController {
 public:
  static constexpr const char* kRegion = "eu";
  static constexpr float kShowFadeSeconds = 0.125f;  // game time
  static constexpr float kHideFadeSeconds = 0.175f;  // game time

  RoomSelectionMenuController(RoomSelectionMenuView view, std::shared_ptr<RoomSelectionMenuModel> model,
                              std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider,
                              std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService,
                              Infrastructure::RootComposition::ICoroutineRunner& coroutineRunner);
  ~RoomSelectionMenuController();
  RoomSelectionMenuController(const RoomSelectionMenuController&) = delete;
  RoomSelectionMenuController& operator=(const RoomSelectionMenuController&) = delete;

  void Open();
  void Connect();
  void OpenComplete();
  void Enable();
  void Disable();
  void Close();
  void ReturnToGameModeSelection();
  void EnterRoomsListState();
  void EnterRoomCreationState();
  void SearchRooms();
  void CreateRoom();
  // Joins model.RoomToJoin with model.RoomToJoinPassword (empty for an open room).
  void JoinRoom();
  void JoinRandomRoom();
  void RoomsListUpdateHandle(const std::vector<Engine::Net::RoomInfo>& rooms);
  void ShowConnectionFade(const std::string& message);
  void HideConnectionFadde();

  // Whether the client is connected (and so Close disconnects first) and in the lobby.
  bool IsConnected() const;
  bool InLobby() const;
  void Disconnect();
  // From Open until the screen is handed back to the mode choice.
  bool IsOpen() const { return _open; }

  Engine::Event<>& OnRoomsListUpdate() { return _onRoomsListUpdate; }
  Engine::Event<>& OnReturnToGameModeSelection() { return _onReturnToGameModeSelection; }

  const RoomSelectionMenuView& View() const { return _view; }
  RoomSelectionMenuModel& Model() { return *_model; }
  StateMachine::RoomsMenuStateMachine& StateMachine() { return *_stateMachine; }
  CustomNet::NetServicesProvider& NetServices() { return *_netServicesProvider; }

 private:
  void StopFade();

  RoomSelectionMenuView _view;
  std::shared_ptr<RoomSelectionMenuModel> _model;
  std::shared_ptr<CustomNet::NetServicesProvider> _netServicesProvider;
  std::shared_ptr<Infrastructure::IChooseNameService> _chooseNameService;
  std::unique_ptr<StateMachine::RoomsMenuStateMachine> _stateMachine;
  Engine::Tween _fadeTween;
  bool _enabled = false;
  bool _open = false;
  Engine::Event<> _onRoomsListUpdate;
  Engine::Event<> _onReturnToGameModeSelection;
};

}  // namespace Game::Scripts::Menu::RoomsSelection
