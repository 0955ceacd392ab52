#pragma once
// The room server's records of one room: its actors (active and inactive), the network views
// made in it and the buffered remote calls that late joiners receive. Owned by RoomServer
// and touched only on its thread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/net/PasswordHash.h"
#include "engine/net/PropertyValue.h"

namespace Engine::Net {

struct ServerActor {
  int number = 0;
  std::string nickname;
  std::string rejoinToken;  // secret of the client that owns this actor; never relayed
  PropertyTable properties;
  int clientSlot = -1;          // -1 while inactive
  std::size_t storedBytes = 0;  // its properties, its objects and the calls it buffered
  std::uint64_t inactiveSinceMs = 0;
  bool IsActive() const { return clientSlot >= 0; }
};

struct ServerView {
  int viewId = 0;
  int owner = 0;
  std::string resourcePath;
  float position[3] = {};
  float rotation[4] = {1, 0, 0, 0};  // w, x, y, z
  PropertyArray data;
};

struct BufferedCall {
  int sender = 0;
  int viewId = 0;
  std::string method;
  PropertyArray arguments;
};

inline std::size_t StoredBytes(const ServerView& view) {
  return sizeof(ServerView) + view.resourcePath.size() + StoredBytes(view.data);
}
inline std::size_t StoredBytes(const BufferedCall& call) {
  return sizeof(BufferedCall) + call.method.size() + StoredBytes(call.arguments);
}

struct ServerRoom {
  std::uint64_t serial = 0;  // tells a room from a later one of the same name
  std::string name;
  PropertyTable properties;  // the password property holds only the locked marker
  std::vector<std::string> lobbyProperties;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  int playerTtlMs = 0;  // ms: 0: a dropped player leaves at once
  int emptyRoomTtlMs = 0;
  PasswordHash password;
  int masterActor = 0;
  int nextActor = 1;
  std::map<int, ServerActor> actors;
  std::map<int, ServerView> views;
  std::vector<BufferedCall> bufferedCalls;
  std::uint64_t emptySinceMs = 0;
  std::size_t propertiesBytes = 0;               // stored bytes of the room's own properties
  std::deque<std::uint64_t> wrongPasswordTimes;  // ms, of the wrong tries in the window

  std::size_t StoredBytes() const {
    std::size_t bytes = propertiesBytes;
    for (const auto& [number, actor] : actors) bytes += actor.storedBytes;
    return bytes;
  }

  int ActiveCount() const {
    int n = 0;
    for (const auto& [number, actor] : actors) n += actor.IsActive() ? 1 : 0;
    return n;
  }
  // The active actor after `actor` in actor order, wrapping; 0 when none is active.
  int Successor(int actor) const {
    for (auto it = actors.upper_bound(actor); it != actors.end(); ++it)
      if (it->second.IsActive()) return it->first;
    for (const auto& [number, a] : actors)
      if (a.IsActive() && number != actor) return number;
    auto self = actors.find(actor);
    return self != actors.end() && self->second.IsActive() ? actor : 0;
  }
};

}  // namespace Engine::Net
