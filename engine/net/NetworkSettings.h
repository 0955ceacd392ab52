#pragma once
// NetworkSettings: the project's connection settings: where each region's server is, the
// app version the server checks, and the time-outs and rates of the connection.
#include <map>
#include <string>

#include "engine/net/NetConstants.h"

namespace Engine::Net {

struct NetworkSettings {
  std::map<std::string, std::string> RegionAddresses{{"eu", "127.0.0.1:5056"}};  // "host:port"
  std::string FixedRegion = "eu";                                                // the region ConnectUsingSettings uses
  std::string AppVersion = "1.0";
  int DisconnectTimeoutMs = static_cast<int>(kDefaultDisconnectTimeoutMs);
  int KeepAliveInBackgroundS = 60;                    // s the connection is kept while the app is paused
  int SendRate = kDefaultSendRate;                    // per s
  int SerializationRate = kDefaultSerializationRate;  // per s: view updates
  bool RunInBackground = true;
  int ConnectTimeoutMs = 3000;  // ms to wait for an answer at the address
  // When the address is on this machine and nothing answers, start a server in-process; when
  // another game took the port first, connect to that game's server instead.
  bool StartEmbeddedServer = true;
  int EmbeddedProbeMs = 400;  // ms to wait at a loopback address before starting it
};

// Reads the settings a data file gives (data/network.json):
//   {"regions": {"eu": "127.0.0.1:5056"}, "fixedRegion": "eu", "appVersion": "1.0",
//    "disconnectTimeoutMs": 10000, "sendRate": 30, "serializationRate": 10,
//    "keepAliveInBackgroundS": 60, "startEmbeddedServer": true}
// Keys it lacks keep their defaults. A malformed file or value is logged and changes
// nothing (for the file) or that value only; a missing file is not an error.
bool LoadNetworkSettings(const std::string& path, NetworkSettings& settings);

// Splits "host:port"; false for a malformed address.
bool ParseAddress(const std::string& text, std::string& host, std::uint16_t& port);
bool IsLoopbackHost(const std::string& host);

}  // namespace Engine::Net
