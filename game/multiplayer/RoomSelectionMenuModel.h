#pragma once
// RoomSelectionMenuModel: what the player typed and chose in the rooms menu.
#include <string>

#include "engine/net/RoomInfo.h"

namespace Game::Scripts::Menu::RoomsSelection {

struct RoomSelectionMenuModel {
  static constexpr int kDefaultMaxPlayers = 2;

  std::string RoomsSearchInput;
  Engine::Net::RoomInfo RoomToJoin;
  // The typed password of a locked room; the room server checks it.
  std::string RoomToJoinPassword;

  std::string CreatedRoomName;
  int MaxPlayersNumber = kDefaultMaxPlayers;
  bool IsPrivateRoom = false;
  std::string CreatedRoomPassword;
};

}  // namespace Game::Scripts::Menu::RoomsSelection
