#pragma once
// Limits and defaults of the wire protocol, shared by the client and the room server.
// Every value that bounds what a peer may send lives here so the two sides agree.
#include <cstddef>
#include <cstdint>

namespace Engine::Net {

// Bumped on every change of message layout; checked in the ENet connect data and in the
// first byte of every packet.
inline constexpr std::uint8_t kProtocolVersion = 3;

inline constexpr std::uint8_t kReliableChannel = 0;    // everything but transform updates
inline constexpr std::uint8_t kUnreliableChannel = 1;  // sequenced view updates; stale ones drop
inline constexpr std::size_t kChannelCount = 2;

// bytes: the largest packet either side accepts; larger replies travel in fragments
// (kMaxFragmentBytes). ENet's own 32 MiB default would let one peer make the server buffer a
// lot of memory.
inline constexpr std::size_t kMaxPacketSize = 64 * 1024;
inline constexpr std::size_t kMaxWaitingData = 256 * 1024;  // bytes per peer awaiting reassembly

// Unpack limits: nothing the game sends comes near these, and they cap the allocation a
// forged header can ask for.
inline constexpr std::size_t kMaxArrayItems = 1024;
inline constexpr std::size_t kMaxMapItems = 256;
inline constexpr std::size_t kMaxStringBytes = 4096;
inline constexpr std::size_t kMaxBinaryBytes = 4096;
inline constexpr std::size_t kMaxDepth = 8;

// Byte budgets, counted in the bytes the server keeps in memory (StoredBytes), not in wire
// bytes: msgpack packs a value many times smaller than the tables and strings it unpacks to.
inline constexpr std::size_t kMaxValueBytes = 8 * 1024;                   // one property value or argument list
inline constexpr std::size_t kMaxPropertiesBytes = 32 * 1024;             // one player's or the room's properties
inline constexpr std::size_t kMaxViewBytes = 16 * 1024;                   // one networked object's record
inline constexpr std::size_t kMaxCallBytes = 16 * 1024;                   // one buffered call
inline constexpr std::size_t kMaxClientBytes = 512 * 1024;                // all one client keeps in its room
inline constexpr std::size_t kMaxRoomBytes = 2 * 1024 * 1024;             // all one room keeps
inline constexpr std::size_t kMaxServerBytes = 64 * 1024 * 1024;          // kept and queued to send, all rooms
inline constexpr std::size_t kMaxQueuedBytesPerClient = 4 * 1024 * 1024;  // sent but not yet acknowledged

// A reliable reply larger than this goes as fragments of this size, which the client joins
// into one message of at most kMaxMessageBytes.
inline constexpr std::size_t kMaxFragmentBytes = 32 * 1024;
inline constexpr std::size_t kMaxMessageBytes = 4 * 1024 * 1024;

inline constexpr std::size_t kMaxNameLength = 64;        // bytes: room names and nicknames
inline constexpr std::size_t kMaxPasswordLength = 64;    // bytes
inline constexpr std::size_t kMaxPathLength = 256;       // bytes: template resource paths
inline constexpr std::size_t kMaxMethodNameLength = 64;  // bytes: remote call method names
inline constexpr int kMaxPlayersPerRoom = 32;

// View ids: actor n owns the block [n * kViewIdsPerActor, (n + 1) * kViewIdsPerActor);
// ids below kViewIdsPerActor belong to the room and are moved by the master client.
inline constexpr int kViewIdsPerActor = 1000;

// A peer that has not said hello holds its slot this long, counted from its echoed cookie.
inline constexpr std::uint32_t kHandshakeTimeoutMs = 2000;
inline constexpr int kMaxPeersPerAddress = 8;              // slots one IP address may hold
inline constexpr int kMaxPendingPerAddress = 3;            // of those, slots still waiting for a hello
inline constexpr std::uint32_t kCookieLifetimeMs = 10000;  // a connect cookie is good for one to two of these
inline constexpr int kOffenceLimit = 10;                   // refused messages before a kick
inline constexpr int kPasswordTriesPerSecond = 9;          // wrong tries per address and second; more are throttled
inline constexpr int kPasswordTriesPerRoomPerSecond = 20;  // wrong tries at one room from all addresses
inline constexpr int kLockedRoomsPerWindow = 3;            // locked rooms one client may create per window
inline constexpr std::uint32_t kLockedRoomWindowMs = 10000;
inline constexpr int kPasswordWorkers = 2;         // threads that hash room passwords beside the service thread
inline constexpr int kMaxQueuedPasswordJobs = 64;  // hashes waiting; more requests are refused as busy
inline constexpr std::uint32_t kDefaultDisconnectTimeoutMs = 10000;
inline constexpr int kDefaultSendRate = 20;  // per s: outgoing flushes
// What a client may ask of the server for its own connection: a time-out long enough to
// outlast an interstitial ad, short enough that a crashed client's place is freed the same
// hour; send rates the server's loop can keep.
inline constexpr std::uint32_t kMinDisconnectTimeoutMs = 1000;
inline constexpr std::uint32_t kMaxDisconnectTimeoutMs = 300000;
inline constexpr int kMinSendRate = 1;                // per s
inline constexpr int kMaxSendRate = 60;               // per s
inline constexpr int kDefaultSerializationRate = 10;  // per s: view updates
inline constexpr std::uint16_t kDefaultPort = 5056;

// The room property that marks a locked room in the lobby; its value there is kLockedMarker,
// never the password.
inline constexpr const char* kPasswordProperty = "pass";
inline constexpr const char* kLockedMarker = "locked";

}  // namespace Engine::Net
