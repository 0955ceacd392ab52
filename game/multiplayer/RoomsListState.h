#pragma once
// RoomsListState: the room list with its search, a join per row (a locked room asks for its
// password first), the random join, the way to the creation form and back. The search text
// filters when the search button is pressed or a new list arrives, not while typing.
#include <string>

#include "engine/net/RoomInfo.h"
#include "game/multiplayer/RoomsMenuBaseState.h"

namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States {

class RoomsListState final : public RoomsMenuBaseState {
 public:
  using RoomsMenuBaseState::RoomsMenuBaseState;
  // The rooms service outlives the menu's scene, which may go while the list shows (a join
  // loads the tower).
  ~RoomsListState() override;

  void Enter() override;
  void Exit() override;

  void TryJoinRoom(const Engine::Net::RoomInfo& room);

 private:
  void StoreSearch(const std::string& text) { Model().RoomsSearchInput = text; }
  void Search() { Controller().SearchRooms(); }
  void Back() { Controller().Close(); }
  void JoinWithPassword(const std::string& typed);
  void JoinFailed(const std::string& message);
  void CreateRoom() { Controller().EnterRoomCreationState(); }
  void JoinRandomRoom() { Controller().JoinRandomRoom(); }
};

}  // namespace Game::Scripts::Menu::RoomsSelection::StateMachine::States
