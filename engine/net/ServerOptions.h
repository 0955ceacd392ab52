#pragma once
// ServerOptions: how a RoomServer listens and what it allows. The defaults suit one machine.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/NetConstants.h"

namespace Engine::Net {

// Byte budgets in stored bytes (StoredBytes); a client that would pass one is refused and kicked.
struct ByteBudgets {
  std::size_t value = kMaxValueBytes;
  std::size_t properties = kMaxPropertiesBytes;
  std::size_t view = kMaxViewBytes;
  std::size_t call = kMaxCallBytes;
  std::size_t client = kMaxClientBytes;
  std::size_t room = kMaxRoomBytes;
  std::size_t server = kMaxServerBytes;  // kept in rooms plus queued to send
  std::size_t queuedPerClient = kMaxQueuedBytesPerClient;
};

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";  // loopback unless the operator opens it up
  std::uint16_t port = kDefaultPort;      // 0: any free port (read it back with Port())
  int maxClients = 64;                    // connected clients; more are told the server is full
  int maxRooms = 64;
  int maxPeersPerAddress = kMaxPeersPerAddress;      // ENet slots one IP address may hold
  int maxPendingPerAddress = kMaxPendingPerAddress;  // of those, slots not past the hello
  std::string appVersion;                            // when set, a hello of another version is refused
  std::uint32_t handshakeTimeoutMs = kHandshakeTimeoutMs;
  std::uint32_t disconnectTimeoutMs = kDefaultDisconnectTimeoutMs;  // a client silent this long is gone
  int offenceLimit = kOffenceLimit;
  int maxPlayerTtlMs = 10 * 60 * 1000;    // ms: longer requests are clamped
  int maxEmptyRoomTtlMs = 5 * 60 * 1000;  // ms
  ByteBudgets budgets;
  int passwordWorkers = kPasswordWorkers;
  std::uint32_t passwordTryWindowMs = 1000;  // wrong tries per address and per room count over this long
  // Per s: the rate clients send at. Each receiver's view updates wait for the next of these
  // ticks and go as one batch, so relaying adds at most one send interval of delay.
  int sendRate = kDefaultSendRate;
  int logLinesPerSecond = 20;  // of each kind: refusals, kicks, connects, room events; the rest are counted
  // Sees every payload the server sends, on the server's thread (traffic dumps, tests).
  std::function<void(const char* data, std::size_t size)> sendTap;
  // The server's clock in ms, when it is not the steady clock (tests step it by hand).
  std::function<std::uint64_t()> clock;
};

}  // namespace Engine::Net
