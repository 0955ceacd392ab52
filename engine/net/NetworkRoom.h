#pragma once
// NetworkRoom: the room this client is in, kept up to date from the server's messages.
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetworkPlayer.h"
#include "engine/net/PropertyValue.h"

namespace Engine::Net {

struct NetworkRoom {
  std::string Name;
  PropertyTable CustomProperties;
  std::vector<std::string> PropertiesListedInLobby;
  int MaxPlayers = 0;
  bool IsOpen = true;
  bool IsVisible = true;
  int MasterClientId = 0;
  int PlayerTtl = 0;
  int EmptyRoomTtl = 0;
  std::map<int, NetworkPlayer> Players;  // by actor number, inactive ones included
  bool IsOffline = false;

  int PlayerCount() const {
    int n = 0;
    for (const auto& [actor, player] : Players) n += player.IsInactive ? 0 : 1;
    return n;
  }
  const NetworkPlayer* FindPlayer(int actor) const {
    auto it = Players.find(actor);
    return it == Players.end() ? nullptr : &it->second;
  }
  // The active player after `actor` in actor order, wrapping (the next master on a hand-off).
  const NetworkPlayer* Successor(int actor) const {
    for (auto it = Players.upper_bound(actor); it != Players.end(); ++it)
      if (!it->second.IsInactive) return &it->second;
    for (const auto& [number, player] : Players)
      if (!player.IsInactive && number != actor) return &player;
    return nullptr;
  }
};

}  // namespace Engine::Net
