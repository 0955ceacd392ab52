#pragma once
// RoomOptions: how a room is made. Password is kept by the server as a hash and checked when
// a player joins; when it is empty and CustomRoomProperties holds a non-empty string under
// the password property, that string is taken as the password and never sent as a property.
#include <string>
#include <vector>

#include "engine/net/PropertyValue.h"

namespace Engine::Net {

struct RoomOptions {
  int MaxPlayers = 0;     // 0: the server's limit
  bool IsVisible = true;  // listed in the lobby
  bool IsOpen = true;     // others may join
  PropertyTable CustomRoomProperties{};
  std::vector<std::string> CustomRoomPropertiesForLobby{};
  int PlayerTtl = 0;     // ms a dropped player keeps their place; -1: as long as the server allows
  int EmptyRoomTtl = 0;  // ms an empty room stays open
  std::string Password{};
};

}  // namespace Engine::Net
