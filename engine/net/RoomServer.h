#pragma once
// RoomServer: the lobby and every room on one ENet host, served from one thread.
//
// It checks every message: packet size and protocol version (MessageReader), the type and
// each field, the sender's state (handshake done, in the lobby, member of the room it speaks
// to), that only a view's owner moves or destroys it and only the master does master things.
// A refused message is counted, logged and dropped; offenceLimit refusals disconnect the
// sender. A peer that has not said a valid hello within the handshake time loses its slot,
// and nothing is sent to a peer before its hello.
//
// Room passwords are kept as salted hashes; the lobby and the room see the password property
// only as a locked marker, and wrong tries are throttled per address.
//
// All calls but Stats() and Port() belong to the thread that serves the host.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/ErrorCode.h"
#include "engine/net/MessageReader.h"
#include "engine/net/ServerOptions.h"
#include "engine/net/ServerRoom.h"

struct _ENetHost;
struct _ENetPeer;

namespace Engine::Net {

class MessageWriter;

struct ServerStats {
  std::atomic<std::uint64_t> connections{0};
  std::atomic<std::uint64_t> refusedMessages{0};
  std::atomic<std::uint64_t> kickedPeers{0};
  std::atomic<std::uint64_t> relayedViewUpdates{0};
  std::atomic<int> rooms{0};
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
  // Serves until `stop` turns true, then shuts down.
  void Run(const std::atomic<bool>& stop);
  // Tells every client the server is going away and closes the host.
  void Shutdown();
  // Closes the host without a word to anyone, as a crashed server would.
  void Kill();

  const ServerStats& Stats() const { return _stats; }

 private:
  struct Client {
    _ENetPeer* peer = nullptr;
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
  };

  void OnConnect(_ENetPeer* peer, std::uint32_t data);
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

  void Refuse(Client& client, const char* what, const std::string& reason);
  void Fail(Client& client, MessageType operation, ErrorCode code);
  void EnterRoom(Client& client, ServerRoom& room, ServerActor& actor, bool created, bool rejoined);
  // Takes the client out of its room: inactive keeps the actor for the room's time-to-live.
  void LeaveRoom(Client& client, bool becomeInactive);
  void RemoveActor(ServerRoom& room, int actor);
  void HandOffMaster(ServerRoom& room);
  void RunTimers();
  void SendRoomListToLobby();
  void FlushViewUpdates();

  void Send(const Client& client, const MessageWriter& message, bool reliable = true);
  void SendToRoom(const ServerRoom& room, const MessageWriter& message, int exceptActor = 0);
  void WriteSnapshot(MessageWriter& w, const ServerRoom& room, int ownActor) const;
  PropertyTable PublicProperties(const ServerRoom& room) const;
  ServerRoom* RoomOf(const Client& client);
  Client* ClientOf(const ServerRoom& room, int actor);
  bool PasswordThrottled(std::uint32_t address);
  void RecordWrongPassword(std::uint32_t address);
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
  bool _lobbyDirty = false;
  std::mt19937 _random{std::random_device{}()};
  ServerStats _stats;
};

}  // namespace Engine::Net
