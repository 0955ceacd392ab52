#pragma once
// Client settings for tests whose connections must never complete, whatever else runs on this
// machine: port 9 (discard) is closed on the loopback and no embedded server is started there.
// The shipped address would meet a game or a server of another test now and then.
#include "engine/net/NetworkSettings.h"

namespace Game::Testing {

inline constexpr const char* kUnreachableServer = "127.0.0.1:9";

inline Engine::Net::NetworkSettings UnreachableServerSettings() {
  Engine::Net::NetworkSettings settings;
  settings.RegionAddresses["eu"] = kUnreachableServer;
  settings.FixedRegion = "eu";
  settings.StartEmbeddedServer = false;
  return settings;
}

}  // namespace Game::Testing
