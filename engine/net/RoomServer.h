#pragma once
// RoomServer: the lobby and every room on one ENet host, served from one thread.
//
// No slot for an unverified address: a connect gets a peer slot only when it echoes the
// cookie of the connect challenge (ConnectChallenge.h), checked in ENet's intercept hook, and
// only a few slots per address may wait for their hello, for a short time. Nothing but the
// challenge's short answer is sent to a peer before its hello.
//
// It checks every message: packet size and protocol version (MessageReader), the type and
// each field, the sender's state (handshake done, in the lobby, member of the room it speaks
// to), that only a view's owner moves or destroys it and only the master does master things.
// A refused message is counted, logged and dropped; offenceLimit refusals disconnect the
// sender. What a client asks the server to keep counts against byte budgets (ByteBudgets, in
// stored bytes): one over budget is refused and kicked at once.
//
// Every reply fits: the lobby list goes in pages and a reliable reply larger than a packet
// goes in fragments (MessageFragments.h); a reply that cannot be queued drops its client.
// Refusal, kick and connect lines are rate-limited per kind.
//
// Room passwords are kept as salted hashes, made and checked on worker threads; the lobby and
// the room see the password property only as a locked marker. Wrong tries are throttled per
// address and per room, and locked rooms per client.
//
// All calls but Stats() and Port() belong to the thread that serves the host.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/ConnectCookie.h"
#include "engine/net/ErrorCode.h"
#include "engine/net/LogRateLimit.h"
#include "engine/net/MessageReader.h"
#include "engine/net/PasswordWorkers.h"
#include "engine/net/ServerOptions.h"
#include "engine/net/ServerRoom.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;

namespace Engine::Net {

class MessageWriter;

struct ServerStats {
  std::atomic<std::uint64_t> connections{0};
  std::atomic<std::uint64_t> refusedMessages{0};
  std::atomic<std::uint64_t> kickedPeers{0};
  std::atomic<std::uint64_t> relayedViewUpdates{0};
  std::atomic<int> rooms{0};
  std::atomic<std::uint64_t> challenges{0};       // connect challenges answered
  std::atomic<std::uint64_t> droppedConnects{0};  // cookied connects over the address's pending cap
  std::atomic<std::uint64_t> storedBytes{0};      // kept in rooms now
  std::atomic<std::uint64_t> queuedBytes{0};      // handed to ENet and not yet freed by it
};

class RoomServer {
 public:
  explicit RoomServer(ServerOptions options = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Binds the host; false (and a log line) when the address is taken or invalid.
  bool Start();
  // Whether the last Start failed because another socket holds the port.
  bool PortTaken() const { return _portTaken; }
  bool IsRunning() const { return _host != nullptr; }
  std::uint16_t Port() const { return _port.load(); }

  // Handles every waiting event (waiting up to timeoutMs for the first), runs the timers and
  // sends what the pass produced.
  void Service(std::uint32_t timeoutMs);
  // Serves until `stop` turns true, then shuts down; never waits past the next view flush.
  void Run(const std::atomic<bool>& stop);
  // Tells every client the server is going away and closes the host.
  void Shutdown();
  // Closes the host without a word to anyone, as a crashed server would.
  void Kill();

  const ServerStats& Stats() const { return _stats; }

 private:
  struct Client {
    _ENetPeer* peer = nullptr;
    std::uint64_t serial = 0;  // tells this connection from a later one in the same slot
    std::uint32_t address = 0;
    std::string label;  // "ip:port" for logs
    bool verified = false;
    std::uint64_t connectedAtMs = 0;
    std::string nickname;
    std::string rejoinToken;
    int offences = 0;
    bool inLobby = false;
    std::string room;  // empty outside a room
    int actor = 0;
    bool busy = false;  // a password is being hashed for it
    bool overBudget = false;
    std::deque<std::uint64_t> lockedRoomTimes;  // ms, of its recent locked rooms
    // The client's own connection settings; zero until it states them (the server's then).
    std::uint32_t disconnectTimeoutMs = 0;
    int sendRate = 0;
    std::uint64_t nextViewFlushMs = 0;
  };
  // Bytes handed to ENet for one slot; ENet's free callback of each packet takes them back.
  struct SendQueue {
    RoomServer* server = nullptr;
    std::size_t bytes = 0;
  };
  // A peer ENet holds before its connect event: since when, by connect id.
  struct PendingPeer {
    std::uint32_t connectId = 0;
    std::uint64_t sinceMs = 0;
  };
  struct RoomRequest;

  int Intercept(_ENetHost& host);
  void AnswerChallenge(_ENetHost& host, std::uint8_t kind, std::uint32_t connectId, std::uint32_t cookie);
  void OnConnect(_ENetPeer* peer);
  void OnDisconnect(_ENetPeer* peer);
  void OnReceive(_ENetPeer* peer, const std::uint8_t* data, std::size_t size, std::uint8_t channel);
  bool Handle(Client& client, const MessageReader& message, std::uint8_t channel, std::string& error);

  bool HandleHello(Client& client, const MessageReader& m, std::string& error);
  bool HandleCreateRoom(Client& client, const MessageReader& m, std::string& error);
  bool HandleJoinRoom(Client& client, const MessageReader& m, std::string& error);
  bool HandleJoinRandom(Client& client, const MessageReader& m, std::string& error);
  bool HandleLeaveRoom(Client& client, const MessageReader& m, std::string& error);
  bool HandleSetProperties(Client& client, const MessageReader& m, std::string& error);
  bool HandleRpc(Client& client, const MessageReader& m, std::string& error);
  bool HandleInstantiate(Client& client, const MessageReader& m, std::string& error);
  bool HandleDestroy(Client& client, const MessageReader& m, std::string& error);
  bool HandleViewUpdates(Client& client, const MessageReader& m, std::string& error);
  bool HandleSetMaster(Client& client, const MessageReader& m, std::string& error);
  bool HandleConnectionSettings(Client& client, const MessageReader& m, std::string& error);
  std::uint64_t SendIntervalMs(const Client& client) const;

  void FinishCreateRoom(Client& client, const std::shared_ptr<RoomRequest>& request);
  void FinishJoinRoom(Client& client, ServerRoom& room, PropertyTable playerProperties);
  bool JoinChecks(Client& client, const ServerRoom& room, MessageType operation);

  void Refuse(Client& client, const char* what, const std::string& reason);
  bool OverBudget(Client& client, std::string& error, const std::string& what);
  bool Fits(Client& client, const ServerRoom& room, const ServerActor* actor, std::size_t oldBytes,
            std::size_t newBytes, std::string& error);
  bool PropertiesFit(Client& client, const PropertyTable& changes, const PropertyTable& merged, std::string& error);
  void Charge(ServerActor* actor, ServerRoom& room, std::size_t oldBytes, std::size_t newBytes);
  void CloseRoom(std::map<std::string, std::unique_ptr<ServerRoom>>::iterator it);
  void Fail(Client& client, MessageType operation, ErrorCode code);
  void EnterRoom(Client& client, ServerRoom& room, ServerActor& actor, bool created, bool rejoined);
  // Takes the client out of its room: inactive keeps the actor for the room's time-to-live.
  void LeaveRoom(Client& client, bool becomeInactive);
  void RemoveActor(ServerRoom& room, int actor);
  void HandOffMaster(ServerRoom& room);
  void RunTimers();
  void SendRoomListToLobby();
  // Sends each receiver's pending view updates once the send interval has passed.
  void FlushViewUpdates();

  bool Send(Client& client, const MessageWriter& message, bool reliable = true);
  bool SendBytes(Client& client, const char* data, std::size_t size, bool reliable);
  void DropUndeliverable();
  void ExpirePendingPeers(std::uint64_t now);
  bool LogAllowed(const char* kind);
  static void OnPacketFreed(_ENetPacket* packet);
  void SendToRoom(const ServerRoom& room, const MessageWriter& message, int exceptActor = 0);
  void WriteSnapshot(MessageWriter& w, const ServerRoom& room, int ownActor) const;
  PropertyTable PublicProperties(const ServerRoom& room) const;
  ServerRoom* RoomOf(const Client& client);
  Client* ClientOf(const ServerRoom& room, int actor);
  bool PasswordThrottled(std::uint32_t address, ServerRoom& room);
  void RecordWrongPassword(std::uint32_t address, ServerRoom& room);
  void Disconnect(Client& client, std::uint32_t reason);
  std::uint64_t NowMs() const;

  ServerOptions _options;
  _ENetHost* _host = nullptr;
  std::atomic<std::uint16_t> _port{0};
  bool _portTaken = false;
  std::vector<Client> _clients;  // one per ENet peer slot, indexed like the host's peers
  std::map<std::string, std::unique_ptr<ServerRoom>> _rooms;
  std::unordered_map<std::uint32_t, std::deque<std::uint64_t>> _wrongPasswords;           // by address
  std::map<int, std::vector<std::pair<int, std::vector<std::uint8_t>>>> _pendingUpdates;  // slot -> updates
  std::vector<SendQueue> _sendQueues;                         // by slot; outlives the host's packets
  std::vector<PendingPeer> _pendingPeers;                     // by slot
  std::vector<std::pair<int, std::uint64_t>> _undeliverable;  // slot and serial, dropped after the event
  std::set<std::string> _reservedNames;                       // of rooms whose password is being hashed
  std::size_t _storedBytes = 0;
  std::size_t _queuedBytes = 0;
  std::uint64_t _nextViewFlushMs = 0;  // the earliest receiver's next send tick
  std::uint64_t _nextSerial = 1;
  int _lobbyListNumber = 0;
  ConnectCookie _cookies{kCookieLifetimeMs};
  LogRateLimit _logLimit;
  bool _lobbyDirty = false;
  std::mt19937 _random{std::random_device{}()};
  ServerStats _stats;
  PasswordWorkers _passwordWorkers;  // last: its threads stop before the rest goes
};

}  // namespace Engine::Net
