#pragma once
// Limits and defaults of the wire protocol, shared by the client and the room server.
// Every value that bounds what a peer may send lives here so the two sides agree.
#include <cstddef>
#include <cstdint>

namespace Engine::Net {

// Bumped on every change of message layout; checked in the ENet connect data and in the
// first byte of every packet.
inline constexpr std::uint8_t kProtocolVersion = 1;

inline constexpr std::uint8_t kReliableChannel = 0;    // everything but transform updates
inline constexpr std::uint8_t kUnreliableChannel = 1;  // sequenced view updates; stale ones drop
inline constexpr std::size_t kChannelCount = 2;

// bytes: the largest message the game sends is a room snapshot with buffered calls; ENet's
// own 32 MiB default would let one peer make the server buffer a lot of memory.
inline constexpr std::size_t kMaxPacketSize = 64 * 1024;
inline constexpr std::size_t kMaxWaitingData = 256 * 1024;  // bytes per peer awaiting reassembly

// Unpack limits: nothing the game sends comes near these, and they cap the allocation a
// forged header can ask for.
inline constexpr std::size_t kMaxArrayItems = 1024;
inline constexpr std::size_t kMaxMapItems = 256;
inline constexpr std::size_t kMaxStringBytes = 4096;
inline constexpr std::size_t kMaxBinaryBytes = 4096;
inline constexpr std::size_t kMaxDepth = 8;

inline constexpr std::size_t kMaxNameLength = 64;        // bytes: room names and nicknames
inline constexpr std::size_t kMaxPasswordLength = 64;    // bytes
inline constexpr std::size_t kMaxPathLength = 256;       // bytes: template resource paths
inline constexpr std::size_t kMaxMethodNameLength = 64;  // bytes: remote call method names
inline constexpr int kMaxPlayersPerRoom = 32;

// View ids: actor n owns the block [n * kViewIdsPerActor, (n + 1) * kViewIdsPerActor);
// ids below kViewIdsPerActor belong to the room and are moved by the master client.
inline constexpr int kViewIdsPerActor = 1000;

inline constexpr std::uint32_t kHandshakeTimeoutMs = 3000;  // a slot waits this long for the hello
inline constexpr int kOffenceLimit = 10;                    // refused messages before a kick
inline constexpr int kPasswordTriesPerSecond = 9;           // wrong tries per address and second; more are throttled
inline constexpr std::uint32_t kDefaultDisconnectTimeoutMs = 10000;
inline constexpr int kDefaultSendRate = 20;           // per s: outgoing flushes
inline constexpr int kDefaultSerializationRate = 10;  // per s: view updates
inline constexpr std::uint16_t kDefaultPort = 5056;

// The room property that marks a locked room in the lobby; its value there is kLockedMarker,
// never the password.
inline constexpr const char* kPasswordProperty = "pass";
inline constexpr const char* kLockedMarker = "locked";

}  // namespace Engine::Net
