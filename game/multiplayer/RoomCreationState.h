#pragma once
// RoomCreationState: the form that makes a room: a name, a player limit, a private toggle
// with its password. The create button is usable only while the typed name (and, for a
// private room, the password) passes its check; each check writes its own label. The checks
// run when the form opens too, so an untouched form cannot send a nameless room.
#include <memory>
#include <string>

#include "game/multiplayer/RoomsMenuBaseState.h"

namespace Game::Scripts::CustomNet {
class NetServicesProvider;
}

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

class RoomCreationState final : public RoomsMenuBaseState {
 public:
  static constexpr const char* kNameFieldStart = "Room:";

  RoomCreationState(RoomSelectionMenuController& controller,
                    std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider)
      : RoomsMenuBaseState(controller), _netServicesProvider(std::move(netServicesProvider)) {}
  // The rooms service outlives the menu's scene, which may go while the form shows.
  ~RoomCreationState() override;

  void Enter() override;
  void Exit() override;

  // Both checks (the password's only for a private room), each showing or hiding its label.
  bool UpdateCreateButton();

 private:
  bool CheckName();
  bool CheckPassword();
  void PrivateToggled(bool on);
  void NameChanged(const std::string& text);
  void PasswordChanged(const std::string& text);
  void PlayersChanged(int players) { Model().MaxPlayersNumber = players; }
  void Create();
  void Cancel() { Controller().EnterRoomsListState(); }
  void CreateFailed(const std::string& message);
  void SetButtonsInteractable(bool interactable);

  std::shared_ptr<CustomNet::NetServicesProvider> _netServicesProvider;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
