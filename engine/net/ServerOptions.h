#pragma once
// ServerOptions: how a RoomServer listens and what it allows. The defaults suit one machine.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/NetConstants.h"

namespace Engine::Net {

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";  // loopback unless the operator opens it up
  std::uint16_t port = kDefaultPort;      // 0: any free port (read it back with Port())
  int maxClients = 64;                    // connected clients; more are told the server is full
  int maxRooms = 64;
  int maxPeersPerAddress = 64;  // ENet slots one IP address may hold
  std::string appVersion;       // when set, a hello of another version is refused
  std::uint32_t handshakeTimeoutMs = kHandshakeTimeoutMs;
  std::uint32_t disconnectTimeoutMs = kDefaultDisconnectTimeoutMs;  // a client silent this long is gone
  int offenceLimit = kOffenceLimit;
  int maxPlayerTtlMs = 10 * 60 * 1000;    // ms: longer requests are clamped
  int maxEmptyRoomTtlMs = 5 * 60 * 1000;  // ms
  // Sees every payload the server sends, on the server's thread (traffic dumps, tests).
  std::function<void(const char* data, std::size_t size)> sendTap;
};

}  // namespace Engine::Net
