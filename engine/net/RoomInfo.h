#pragma once
// RoomInfo: one entry of the lobby's room list. CustomProperties holds only the properties
// the room lists to the lobby; a locked room shows the password property as a marker.
#include <string>

#include "engine/net/PropertyValue.h"

namespace Engine::Net {

struct RoomInfo {
  std::string Name;
  int PlayerCount = 0;
  int MaxPlayers = 0;
  bool IsOpen = true;
  PropertyTable CustomProperties;
};

}  // namespace Engine::Net
