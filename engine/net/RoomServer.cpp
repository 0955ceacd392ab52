/*
 * Serves game rooms over ENet from one thread. Service takes network events, passes each parsed
 * message through Handle to its handler, then runs finished password jobs, timers, view updates
 * and the lobby list before it flushes the host. Handlers change rooms and actors, charge the
 * bytes to the budgets and relay events through Send. Clients, send queues and pending peers share
 * the slot numbers of ENet's peers, and a slot with a serial names one connection across delayed
 * work. Start must succeed before Service does anything; Shutdown or Kill closes the host.
 */
#include "engine/net/RoomServer.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/ConnectChallenge.h"
#include "engine/net/DisconnectCause.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/HostIntercept.h"
#include "engine/net/MessageFragments.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/PeerSilence.h"

namespace Engine::Net {
namespace {

constexpr int kMaxBufferedCalls = 512;
constexpr int kMaxViewsPerRoom = 1024;
// Counts pairs of view id and bytes, so a full message carries an array of 128 items.
constexpr std::size_t kMaxUpdatesPerMessage = 64;
constexpr std::size_t kMaxVersionLength = 32;
constexpr std::size_t kMaxTokenLength = 64;
constexpr std::size_t kMaxLobbyListed = 16;

// The numbers are read straight from the call's third field, and HandleRpc takes Player as the
// highest one allowed. Renumbering would change what clients' messages mean, and a new last target
// must move that bound.
enum class RpcTarget { All = 0, Others = 1, MasterClient = 2, Player = 3 };

std::string AddressLabel(const ENetAddress& address) {
  char host[64] = {};
  enet_address_get_host_ip(&address, host, sizeof(host));
  return fmt::format("{}:{}", host, address.port);
}

// Counts the entries of this table only, not those of tables nested in it.
bool IsTableWithin(const PropertyTable& table) { return table.size() <= kMaxMapItems; }

// These states lie between ENet accepting a connect and reporting it. OnConnect has not run for
// such a peer, so it has no Client and only ExpirePendingPeers watches its time.
bool IsBeforeConnectEvent(const ENetPeer& peer) {
  return peer.state == ENET_PEER_STATE_CONNECTING || peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
         peer.state == ENET_PEER_STATE_CONNECTION_PENDING || peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

// Whether another socket holds the address's port: a failed host creation does not say why.
bool IsPortTaken(const ENetAddress& address) {
  const ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (probe == ENET_SOCKET_NULL) return false;
  // errno is read right after the bind, since closing the probe socket could overwrite it.
  const bool taken = enet_socket_bind(probe, &address) < 0 && errno == EADDRINUSE;
  enet_socket_destroy(probe);
  return taken;
}

}  // namespace

// A room asked for, waiting for its password's hash.
struct RoomServer::RoomRequest {
  // Owned here until FinishCreateRoom moves it into _rooms, so an abandoned request frees its room
  // with it.
  std::unique_ptr<ServerRoom> room;
  PropertyTable playerProperties;
  // Plain text, read by the worker thread and cleared there once the hash is made.
  std::string password;
};

// The password threads start here, before the port is open, and stay up through Kill, so the
// server can be started again with the same workers.
RoomServer::RoomServer(ServerOptions options)
    : _options(std::move(options)), _logLimit(_options.logLinesPerSecond, 1000),
      _passwordWorkers(_options.passwordWorkers, kMaxQueuedPasswordJobs) {}

RoomServer::~RoomServer() {
  if (_host) Shutdown();
}

std::uint64_t RoomServer::NowMs() const {
  // A clock given in the options replaces the real one for all time checks made here. The fallback
  // is the steady clock, so a change of the system's date neither expires rooms nor stretches
  // time-outs.
  if (_options.clock) return _options.clock();
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Opens the host and sizes the per-slot tables. Every false return leaves _host null, which makes
// Service, Shutdown and Kill do nothing.
bool RoomServer::Start() {
  EnsureEnetInitialized();
  _portTaken = false;
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, _options.bindAddress.c_str()) != 0) {
    Log::Error(fmt::format("server: invalid bind address {}", _options.bindAddress));
    return false;
  }
  address.port = _options.port;
  // A few spare slots let the server tell a client it is full instead of staying silent.
  const std::size_t slots = static_cast<std::size_t>(std::max(1, _options.maxClients)) + 4;
  // With maxClients at 20 ENet gets 24 slots: 20 clients may stay, and OnConnect turns the next
  // away with ServerFull. A maxClients of 0 is raised to 1 and gives 5 slots. The two zeros at the
  // end set no bandwidth limit.
  _host = enet_host_create(&address, slots, kChannelCount, 0, 0);
  if (!_host) {
    // Port 0 asks the system for any free port, so it cannot be taken and needs no probe.
    _portTaken = address.port != 0 && IsPortTaken(address);
    Log::Error(fmt::format("server: cannot listen on {}:{}{}", _options.bindAddress, _options.port,
                           _portTaken ? " (the port is taken)" : ""));
    return false;
  }
  // Set after creation because enet_host_create fills these fields with ENet's own defaults.
  _host->maximumPacketSize = kMaxPacketSize;
  _host->maximumWaitingData = kMaxWaitingData;
  _host->duplicatePeers = static_cast<std::size_t>(std::max(1, _options.maxPeersPerAddress));
  SetHostIntercept(_host, [this](ENetHost& host) { return Intercept(host); });
  ENetAddress bound{};
  // Read back from the socket because with port 0 only the system knows which port it chose.
  enet_socket_get_address(_host->socket, &bound);
  _port = bound.port;
  // The three tables are indexed by peer slot and keep this size while the host lives. peer->data
  // points into _clients and each packet's userData into _sendQueues, so growing either would
  // leave ENet with dangling pointers.
  _clients.assign(slots, Client{});
  _sendQueues.assign(slots, SendQueue{this, 0});
  _pendingPeers.assign(slots, PendingPeer{});
  Log::Info(fmt::format("server: listening on {}:{}", _options.bindAddress, bound.port));
  return true;
}

void RoomServer::Run(const std::atomic<bool>& stop) {
  while (!stop.load() && _host) {
    const std::uint64_t now = NowMs();
    // Keeps the wait short when a view tick is near: a flush due in 3 ms waits 3 ms, an overdue
    // one waits 0. With nothing queued _nextViewFlushMs is UINT64_MAX and the wait is 5 ms.
    const std::uint64_t untilFlush = _nextViewFlushMs > now ? _nextViewFlushMs - now : 0;
    Service(static_cast<std::uint32_t>(std::min<std::uint64_t>(5, untilFlush)));
  }
  if (_host) Shutdown();
}

// Makes one pass: waits up to timeoutMs for the first event, handles all that are ready, then does
// the periodic work. The order matters, because completions and timers queue messages and mark the
// lobby list for the steps after them.
void RoomServer::Service(std::uint32_t timeoutMs) {
  if (!_host) return;
  ENetEvent event;
  int result = enet_host_service(_host, &event, timeoutMs);
  while (result > 0) {
    // Caught for each event, so a handler that throws costs its own message and the loop goes on
    // to the next.
    try {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
        case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
          OnReceive(event.peer, event.packet->data, event.packet->dataLength, event.channelID);
          // A received packet belongs to the caller. It is freed only after OnReceive, which reads
          // straight from its data.
          enet_packet_destroy(event.packet);
          break;
        case ENET_EVENT_TYPE_NONE: break;
      }
      DropUndeliverable();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a room server event handler");
    }
    if (!_host) return;
    result = enet_host_check_events(_host, &event);
  }
  if (result < 0) Log::Error("server: socket error while serving");
  // Completions come before the timers and the flush, so the answer to a finished password job
  // leaves in this same pass.
  _passwordWorkers.Drain();
  DropUndeliverable();
  RunTimers();
  FlushViewUpdates();
  // However many rooms changed during the pass, the lobby gets one list. It follows RunTimers,
  // which may just have closed some of them.
  if (_lobbyDirty) SendRoomListToLobby();
  DropUndeliverable();
  // Sends what this pass queued now instead of at the start of the next enet_host_service.
  enet_host_flush(_host);
  for (const auto& line : _logLimit.TakeSummaries(NowMs())) Log::Warning(line);
  _stats.storedBytes = _storedBytes;
  _stats.queuedBytes = _queuedBytes;
}

// Tells each client why it is being dropped before closing the host. It blocks for up to about 200
// ms by NowMs, while Kill closes at once and tells nobody.
void RoomServer::Shutdown() {
  if (!_host) return;
  for (auto& client : _clients)
    if (client.peer) enet_peer_disconnect(client.peer, static_cast<std::uint32_t>(ServerReason::Shutdown));
  enet_host_flush(_host);
  // Give the disconnects a moment to leave; clients that do not answer time out.
  ENetEvent event;
  const auto until = NowMs() + 200;
  while (NowMs() < until && enet_host_service(_host, &event, 10) >= 0) {
    // Late messages are freed unread, since the rooms are about to go.
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }
  Kill();
  Log::Info("server: shut down");
}

void RoomServer::Kill() {
  if (!_host) return;
  ClearHostIntercept(_host);
  // Frees every queued packet, whose callbacks still count down the send queues.
  enet_host_destroy(_host);
  _host = nullptr;
  _clients.clear();
  _rooms.clear();
  _reservedNames.clear();
  _pendingUpdates.clear();
  _undeliverable.clear();
  _sendQueues.clear();
  // _queuedBytes needs no reset: freeing the host's packets has already counted it down through
  // OnPacketFreed. _nextSerial is kept too, so a password completion from before a restart matches
  // no client after it.
  _storedBytes = 0;
  _stats.rooms = 0;
  _stats.storedBytes = 0;
}

// --- connections ---

bool RoomServer::LogAllowed(const char* kind) { return _logLimit.Allow(kind, NowMs()); }

// Sees datagrams before ENet does; 1 means the datagram is dealt with here and 0 lets ENet have
// it. A connect first carries the protocol version and is answered with a cookie, then comes again
// with that cookie and goes on to ENet. So no peer slot is taken until the sender has shown that
// it receives at its address.
int RoomServer::Intercept(ENetHost& host) {
  const auto request = ReadConnectRequest(host.receivedData, host.receivedDataLength);
  if (!request) return 0;
  const ENetAddress from = host.receivedAddress;
  const auto now = NowMs();
  if (!IsCookie(request->data)) {
    // Probe data for any other version is refused before a cookie is issued, so a client with the
    // wrong protocol hears why.
    if (request->data != ProbeConnectData(kProtocolVersion)) {
      if (LogAllowed("refused"))
        Log::Warning(fmt::format("server: refused {}: protocol version {} (expected {})", AddressLabel(from),
                                 request->data, kProtocolVersion));
      AnswerChallenge(host, static_cast<std::uint8_t>(ChallengeKind::VersionRefused), request->connectId, 0);
      return 1;
    }
    // The cookie is tied to host, port and time, so it does not verify when it comes back from
    // another address.
    AnswerChallenge(host, static_cast<std::uint8_t>(ChallengeKind::Cookie), request->connectId,
                    _cookies.Issue(from.host, from.port, now));
    return 1;
  }
  if (!_cookies.Verify(request->data, from.host, from.port, now)) {
    // A stale cookie gets a fresh one; a forged one reaches only the address it names.
    AnswerChallenge(host, static_cast<std::uint8_t>(ChallengeKind::Cookie), request->connectId,
                    _cookies.Issue(from.host, from.port, now));
    return 1;
  }
  // Counts the peers from this address that have not yet said hello. With a limit of 4, four
  // waiting peers make the next connect go unanswered, while verified players behind the same
  // address are not counted.
  int pending = 0;
  for (std::size_t i = 0; i < host.peerCount; ++i) {
    const ENetPeer& peer = host.peers[i];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.address.host != from.host) continue;
    // ENet's repeat of a connect it holds already: ENet drops it itself.
    if (peer.address.port == from.port && peer.connectID == ENET_HOST_TO_NET_32(request->connectId)) return 0;
    const auto* client = static_cast<const Client*>(peer.data);
    // A peer without a Client is still in ENet's handshake and counts as waiting as well.
    if (!client || !client->verified) ++pending;
  }
  if (pending >= _options.maxPendingPerAddress) {
    ++_stats.droppedConnects;
    if (LogAllowed("refused"))
      Log::Warning(fmt::format("server: refused {}: {} connects from its address wait for a hello", AddressLabel(from),
                               pending));
    return 1;
  }
  return 0;
}

// Sends a raw datagram through the host's socket, outside any ENet peer, because the sender has
// none yet.
void RoomServer::AnswerChallenge(ENetHost& host, std::uint8_t kind, std::uint32_t connectId, std::uint32_t cookie) {
  // Never more bytes back than came in: the address is not known to be the sender's.
  if (host.receivedDataLength < kChallengeAnswerSize) return;
  const auto answer = WriteChallengeAnswer({static_cast<ChallengeKind>(kind), connectId, cookie});
  ENetBuffer buffer;
  // ENetBuffer has only a non-const pointer; sending does not write through it.
  buffer.data = const_cast<std::uint8_t*>(answer.data());
  buffer.dataLength = answer.size();
  if (enet_socket_send(host.socket, &host.receivedAddress, &buffer, 1) >= 0) ++_stats.challenges;
}

void RoomServer::OnConnect(ENetPeer* peer) {
  // ENet keeps its peers in one array, so the distance from its start is the slot used by all the
  // per-slot tables.
  const std::size_t slot = static_cast<std::size_t>(peer - _host->peers);
  Client& client = _clients[slot];
  client = Client{};
  client.peer = peer;
  // Slots are used again, serials are not: delayed work keeps both and can tell this connection
  // from a later one in the same slot.
  client.serial = _nextSerial++;
  client.address = peer->address.host;
  client.label = AddressLabel(peer->address);
  client.connectedAtMs = NowMs();
  peer->data = &client;
  // From here connectedAtMs times the wait for the hello, in place of the pending entry.
  _pendingPeers[slot] = PendingPeer{};
  ++_stats.connections;
  int connected = 0;
  // The newcomer's peer is already set, so it counts itself: with maxClients at 20 the 21st makes
  // 21 and is turned away.
  for (const auto& c : _clients) connected += c.peer ? 1 : 0;
  if (connected > _options.maxClients) {
    if (LogAllowed("refused")) Log::Warning(fmt::format("server: refused {}: server full", client.label));
    Disconnect(client, static_cast<std::uint32_t>(ServerReason::ServerFull));
    return;
  }
  // Zero leaves ENet's retry limit at its default. Equal minimum and maximum times make the
  // time-out depend on the time alone and not on the number of resends.
  enet_peer_timeout(peer, 0, _options.disconnectTimeoutMs, _options.disconnectTimeoutMs);
  if (LogAllowed("connect")) Log::Info(fmt::format("server: connect {}", client.label));
}

void RoomServer::OnDisconnect(ENetPeer* peer) {
  auto* client = static_cast<Client*>(peer->data);
  // Disconnect clears peer->data, so a peer it has already dealt with is not taken out of its room
  // a second time.
  if (!client || client->peer != peer) return;
  // Must come before the client is cleared, since LeaveRoom finds the actor through client.room
  // and client.actor. True keeps the place for the room's player time-to-live.
  if (!client->room.empty()) LeaveRoom(*client, true);
  if (client->inLobby) client->inLobby = false;
  if (LogAllowed("disconnect"))
    Log::Info(fmt::format("server: disconnect {} ({})", client->label,
                          client->nickname.empty() ? "no hello" : client->nickname));
  peer->data = nullptr;
  *client = Client{};
}

// Drops a client from the server's side. The Client is blank afterwards, so callers must return
// without using it, and anything worth logging has to be logged before.
void RoomServer::Disconnect(Client& client, std::uint32_t reason) {
  if (!client.peer) return;
  if (!client.room.empty()) LeaveRoom(client, true);
  // Kept aside because clearing the client also clears its pointer to the peer.
  ENetPeer* peer = client.peer;
  peer->data = nullptr;
  if (LogAllowed("disconnect")) Log::Info(fmt::format("server: disconnect {} (reason {})", client.label, reason));
  client = Client{};
  // Sends one small disconnect command and frees the slot at once.
  enet_peer_disconnect_now(peer, reason);
}

void RoomServer::OnReceive(ENetPeer* peer, const std::uint8_t* data, std::size_t size, std::uint8_t channel) {
  auto* client = static_cast<Client*>(peer->data);
  // A peer without a Client has already been let go, so what still arrives from it is ignored.
  if (!client) return;
  MessageReader message;
  std::string error;
  if (!message.Parse(data, size, error)) {
    Refuse(*client, "packet", error);
    return;
  }
  // False from Handle counts as an offence. A request that is well formed but cannot be met goes
  // through Fail and returns true, so it costs the client nothing.
  if (!Handle(*client, message, channel, error)) Refuse(*client, MessageTypeName(message.Type()), error);
}

void RoomServer::Refuse(Client& client, const char* what, const std::string& reason) {
  ++_stats.refusedMessages;
  if (LogAllowed("refused")) Log::Warning(fmt::format("server: refused {} from {}: {}", what, client.label, reason));
  // Over a byte budget or unverified, a peer gets no second chance: its slot is only lent
  // for the handshake.
  if (client.overBudget) {
    // A single message over a budget is enough; offences are not counted on this path.
    ++_stats.kickedPeers;
    if (LogAllowed("kicked")) Log::Warning(fmt::format("server: kicked {}: over its byte budget", client.label));
    Disconnect(client, static_cast<std::uint32_t>(ServerReason::OverBudget));
  } else if (!client.verified || ++client.offences >= _options.offenceLimit) {
    // The condition above raises offences only for a verified client. With an offenceLimit of 5,
    // four refused messages are forgiven and the fifth ends here; before the hello the first one
    // does.
    ++_stats.kickedPeers;
    if (LogAllowed("kicked"))
      Log::Warning(client.verified
                       ? fmt::format("server: kicked {}: {} refused messages", client.label, client.offences)
                       : fmt::format("server: kicked {}: a refused message before its hello", client.label));
    Disconnect(client, static_cast<std::uint32_t>(ServerReason::TooManyOffences));
  }
}

// Sets the flag that makes Refuse drop the client at once. It returns false so that checks can end
// with it and pass the refusal straight up.
bool RoomServer::OverBudget(Client& client, std::string& error, const std::string& what) {
  client.overBudget = true;
  error = "over the " + what + " byte budget";
  return false;
}

// Asks whether a change fits the client's, the room's and the server's budget, and changes nothing
// itself. Only growth is checked, so a shrinking change passes even when a budget is already full.
// With 900 of 1000 bytes used, growing an item from 300 to 500 would make 1100 and is refused. A
// null actor skips the client's budget.
bool RoomServer::Fits(Client& client, const ServerRoom& room, const ServerActor* actor, std::size_t oldBytes,
                      std::size_t newBytes, std::string& error) {
  if (newBytes <= oldBytes) return true;
  const std::size_t growth = newBytes - oldBytes;
  const ByteBudgets& budget = _options.budgets;
  if (actor && actor->storedBytes + growth > budget.client) return OverBudget(client, error, "client");
  if (room.StoredBytes() + growth > budget.room) return OverBudget(client, error, "room");
  // Bytes waiting in the send queues count as well, so slow receivers leave less room for new
  // state.
  if (_storedBytes + _queuedBytes + growth > budget.server) return OverBudget(client, error, "server");
  return true;
}

// Checks each changed value alone and then the whole table after the change. Values that stay as
// they are were checked when they were set. A new table is passed as both arguments.
bool RoomServer::PropertiesFit(Client& client, const PropertyTable& changes, const PropertyTable& merged,
                               std::string& error) {
  for (const auto& [key, value] : changes)
    if (StoredBytes(value) > _options.budgets.value) return OverBudget(client, error, "value");
  if (StoredBytes(merged) > _options.budgets.properties) return OverBudget(client, error, "properties");
  return true;
}

// Books a change on one account, the actor's or the room properties', and on the server's total.
// Callers ask Fits first and pass the old size that was booked before, or the totals drift. The
// sum adds before it subtracts: going from 50 to 20 bytes with 100 booked gives 100 + 20 - 50 =
// 70, without passing below zero.
void RoomServer::Charge(ServerActor* actor, ServerRoom& room, std::size_t oldBytes, std::size_t newBytes) {
  if (actor) actor->storedBytes = actor->storedBytes + newBytes - oldBytes;
  else room.propertiesBytes = room.propertiesBytes + newBytes - oldBytes;
  _storedBytes = _storedBytes + newBytes - oldBytes;
}

// Answers a request that was valid but could not be met. The client stays connected and gets no
// offence, which is why handlers return true after it.
void RoomServer::Fail(Client& client, MessageType operation, ErrorCode code) {
  if (LogAllowed("failed"))
    Log::Info(
        fmt::format("server: {} of {} failed: {}", MessageTypeName(operation), client.label, ErrorCodeName(code)));
  MessageWriter w(MessageType::OperationFailed, 3);
  w.Int(static_cast<int>(operation)).Int(static_cast<int>(code)).String(ErrorCodeMessage(code));
  Send(client, w);
}

bool RoomServer::Handle(Client& client, const MessageReader& m, std::uint8_t channel, std::string& error) {
  // The comma form sets the error text and yields false, which sends OnReceive to Refuse.
  if (!IsClientMessage(m.Type())) return error = "not a client message", false;
  if (m.Type() == MessageType::Hello) return HandleHello(client, m, error);
  // Everything but the hello needs a verified client, so the handlers below need not check for it.
  if (!client.verified) return error = "message before hello", false;
  // View updates must come on the unreliable channel and all other messages on the others; either
  // mix-up is refused.
  if ((m.Type() == MessageType::ViewUpdates) != (channel == kUnreliableChannel)) return error = "wrong channel", false;
  switch (m.Type()) {
    case MessageType::JoinLobby:
      if (!client.room.empty()) return error = "in a room", false;
      client.inLobby = true;
      Send(client, MessageWriter(MessageType::JoinedLobby, 0));
      // Makes this same pass send the list, so the newcomer does not wait for a room to change.
      _lobbyDirty = true;
      return true;
    case MessageType::CreateRoom: return HandleCreateRoom(client, m, error);
    case MessageType::JoinRoom: return HandleJoinRoom(client, m, error);
    case MessageType::JoinRandomRoom: return HandleJoinRandom(client, m, error);
    case MessageType::LeaveRoom: return HandleLeaveRoom(client, m, error);
    case MessageType::SetProperties: return HandleSetProperties(client, m, error);
    case MessageType::Rpc: return HandleRpc(client, m, error);
    case MessageType::Instantiate: return HandleInstantiate(client, m, error);
    case MessageType::Destroy: return HandleDestroy(client, m, error);
    case MessageType::ViewUpdates: return HandleViewUpdates(client, m, error);
    case MessageType::SetMasterClient: return HandleSetMaster(client, m, error);
    case MessageType::ConnectionSettings: return HandleConnectionSettings(client, m, error);
    default: return error = "unexpected type", false;
  }
}

bool RoomServer::HandleHello(Client& client, const MessageReader& m, std::string& error) {
  // A second hello could swap the token or nickname under an actor that already uses the first.
  if (client.verified) return error = "second hello", false;
  std::string nickname, version, token;
  // A token under 16 characters is malformed: HandleJoinRoom hands an actor back to whoever shows
  // its token, so it must be hard to guess.
  if (m.FieldCount() != 3 || !ReadString(m.Field(0), nickname, kMaxNameLength) ||
      !ReadString(m.Field(1), version, kMaxVersionLength) || !ReadString(m.Field(2), token, kMaxTokenLength) ||
      token.size() < 16)
    return error = "malformed hello", false;
  // An empty appVersion in the options lets every client version in.
  if (!_options.appVersion.empty() && version != _options.appVersion) {
    Log::Warning(fmt::format("server: refused {}: app version {}", client.label, version));
    Disconnect(client, static_cast<std::uint32_t>(ServerReason::VersionMismatch));
    // True although the client is gone: false would make OnReceive refuse a Client that Disconnect
    // has just cleared.
    return true;
  }
  client.verified = true;
  client.nickname = nickname;
  client.rejoinToken = token;
  if (LogAllowed("rooms")) Log::Info(fmt::format("server: hello {} as \"{}\"", client.label, nickname));
  Send(client, MessageWriter(MessageType::Welcome, 0));
  return true;
}

// --- rooms ---

bool RoomServer::HandleCreateRoom(Client& client, const MessageReader& m, std::string& error) {
  // The whole request is checked before anything is stored. The room enters _rooms only in
  // FinishCreateRoom, called right here without a password, or from a worker's completion with
  // one.
  std::string name, password;
  PropertyTable options, playerProperties;
  if (m.FieldCount() != 4 || !ReadString(m.Field(0), name, kMaxNameLength) || !ReadTable(m.Field(1), options) ||
      !ReadString(m.Field(2), password, kMaxPasswordLength) || !ReadTable(m.Field(3), playerProperties))
    return error = "malformed create", false;
  // busy marks a client whose password job is still running. Without this check it could start
  // another create or join meanwhile and end up in two rooms.
  if (!client.room.empty() || client.busy) return Fail(client, m.Type(), ErrorCode::InvalidOperation), true;
  auto room = std::make_unique<ServerRoom>();
  int maxPlayers = 0, playerTtl = 0, emptyTtl = 0;
  bool visible = true, open = true;
  PropertyTable custom;
  std::vector<std::string> listed;
  for (const auto& [key, value] : options) {
    // Each option must have a known key, the right kind and a value in range; one that fails
    // rejects the whole request. Options left out keep the defaults set above.
    bool ok = true;
    // Zero is allowed and becomes the server's limit further down.
    if (key == "maxPlayers") ok = value.TryGetInt(maxPlayers) && maxPlayers >= 0 && maxPlayers <= kMaxPlayersPerRoom;
    else if (key == "isVisible") ok = value.TryGetBool(visible);
    else if (key == "isOpen") ok = value.TryGetBool(open);
    else if (key == "playerTtl") ok = value.TryGetInt(playerTtl) && playerTtl >= -1;
    else if (key == "emptyRoomTtl") ok = value.TryGetInt(emptyTtl) && emptyTtl >= 0;
    else if (auto* table = value.TryGet<PropertyTable>(); key == "customProperties" && table) custom = *table;
    else if (auto* names = value.TryGet<PropertyArray>(); key == "lobbyProperties" && names) {
      for (const auto& n : *names) {
        std::string s;
        // Once a name fails, ok stays false and no later name is added. A 17th name fails because
        // the list already holds 16.
        ok = ok && n.TryGetString(s) && listed.size() < kMaxLobbyListed;
        if (ok) listed.push_back(s);
      }
    } else ok = false;
    if (!ok) return Fail(client, m.Type(), ErrorCode::InvalidArguments), true;
  }
  // Whatever the client put under the password property, the room only ever shows the marker.
  custom.erase(kPasswordProperty);
  // The tables are new, so each serves as its own set of changes.
  if (!PropertiesFit(client, custom, custom, error) ||
      !PropertiesFit(client, playerProperties, playerProperties, error))
    return false;
  // No room or actor exists yet for Fits to look at, so the server's budget is checked by hand.
  // The bytes are booked later, in FinishCreateRoom.
  if (StoredBytes(custom) + StoredBytes(playerProperties) + _storedBytes + _queuedBytes > _options.budgets.server)
    return OverBudget(client, error, "server");
  if (name.empty()) {
    // An unnamed room gets a unique name of the server's choosing.
    do name = fmt::format("Room-{:08x}", _random());
    while (_rooms.count(name) || _reservedNames.count(name));
  }
  // A reserved name belongs to a locked room whose hash is still being made. Without the second
  // check two rooms could claim one name.
  if (_rooms.count(name) || _reservedNames.count(name)) return Fail(client, m.Type(), ErrorCode::RoomNameExists), true;
  // Reserved rooms count too: with a limit of 100, 99 rooms and one being hashed leave no place.
  if (static_cast<int>(_rooms.size() + _reservedNames.size()) >= _options.maxRooms)
    return Fail(client, m.Type(), ErrorCode::MaxRoomsReached), true;
  room->name = name;
  room->maxPlayers = maxPlayers == 0 ? kMaxPlayersPerRoom : maxPlayers;
  room->isVisible = visible;
  room->isOpen = open;
  // "Forever" is the server's longest time-to-live, so no room outlives its players for good.
  room->playerTtlMs = playerTtl < 0 ? _options.maxPlayerTtlMs : std::min(playerTtl, _options.maxPlayerTtlMs);
  room->emptyRoomTtlMs = std::min(emptyTtl, _options.maxEmptyRoomTtlMs);
  room->properties = std::move(custom);
  room->lobbyProperties = listed;
  // Shared because std::function needs a copyable closure, and RoomRequest, which owns its room by
  // unique_ptr, cannot be copied.
  auto request = std::make_shared<RoomRequest>();
  request->room = std::move(room);
  request->playerProperties = std::move(playerProperties);
  if (password.empty()) {
    FinishCreateRoom(client, request);
    return true;
  }
  // A locked room costs a hash: a few per client and window.
  const auto now = NowMs();
  // Holds the times of this client's recent locked rooms, oldest first, so dropping expired ones
  // from the front leaves just those inside the window.
  auto& times = client.lockedRoomTimes;
  while (!times.empty() && now - times.front() >= kLockedRoomWindowMs) times.pop_front();
  if (static_cast<int>(times.size()) >= kLockedRoomsPerWindow)
    return Fail(client, m.Type(), ErrorCode::Throttled), true;
  request->password = std::move(password);
  // By the time the hash is ready the slot may belong to another connection, so the job carries
  // slot and serial instead of a reference to the client.
  const int slot = static_cast<int>(client.peer - _host->peers);
  const std::uint64_t serial = client.serial;
  // The outer part runs on a worker and touches only the request. The completion it returns runs
  // in Drain on the service thread, where clients and rooms may be used.
  const bool posted = _passwordWorkers.Post([this, request, slot, serial]() -> PasswordWorkers::Completion {
    request->room->password = PasswordHash::Create(request->password);
    request->password.clear();
    return [this, request, slot, serial] {
      // The name is released before the client is checked, so it comes free even when the client
      // has gone meanwhile.
      _reservedNames.erase(request->room->name);
      Client& owner = _clients[static_cast<std::size_t>(slot)];
      if (!owner.peer || owner.serial != serial) return;
      owner.busy = false;
      FinishCreateRoom(owner, request);
    };
  });
  // A full queue returns before anything is noted: the client is not busy, no name is held and the
  // try does not count against its window.
  if (!posted) return Fail(client, m.Type(), ErrorCode::Throttled), true;
  // Following Post is no race, even if the worker is already done: the completion waits for a
  // Drain on this same thread.
  times.push_back(now);
  client.busy = true;
  _reservedNames.insert(request->room->name);
  return true;
}

// Puts the room and its first actor in place and lets the client in. The caller has checked the
// name, the limits and the budgets.
void RoomServer::FinishCreateRoom(Client& client, const std::shared_ptr<RoomRequest>& request) {
  // Stays valid after the move into _rooms below, since moving the unique_ptr does not move the
  // room itself.
  ServerRoom& r = *request->room;
  // Lets a delayed join tell this room from a later one with the same name.
  r.serial = _nextSerial++;
  const std::string name = r.name;
  ServerActor& actor = r.actors[r.nextActor];
  actor.number = r.nextActor++;
  actor.nickname = client.nickname;
  actor.rejoinToken = client.rejoinToken;
  actor.properties = std::move(request->playerProperties);
  // Named before EnterRoom, which then finds an active master and announces no change.
  r.masterActor = actor.number;
  // The room's properties go on the room's account and the creator's on the actor's, so that
  // RemoveActor can later give the latter back alone.
  Charge(nullptr, r, 0, StoredBytes(r.properties));
  Charge(&actor, r, 0, StoredBytes(actor.properties));
  _rooms.emplace(name, std::move(request->room));
  _stats.rooms = static_cast<int>(_rooms.size());
  if (LogAllowed("rooms"))
    Log::Info(fmt::format("server: {} created room \"{}\" (max {}, {})", client.label, name, r.maxPlayers,
                          r.password.IsSet() ? "locked" : "open"));
  EnterRoom(client, r, actor, true, false);
}

// Counts recent wrong passwords in two ways: by address across all rooms, and by room across all
// addresses. Reaching either limit blocks further tries until old ones leave the window. With a
// window of 1000 ms, a wrong try at 5000 stops counting at 6000.
bool RoomServer::PasswordThrottled(std::uint32_t address, ServerRoom& room) {
  const auto now = NowMs();
  auto& tries = _wrongPasswords[address];
  const std::uint64_t window = _options.passwordTryWindowMs;
  while (!tries.empty() && now - tries.front() >= window) tries.pop_front();
  auto& roomTries = room.wrongPasswordTimes;
  while (!roomTries.empty() && now - roomTries.front() >= window) roomTries.pop_front();
  return static_cast<int>(tries.size()) >= kPasswordTriesPerSecond ||
         static_cast<int>(roomTries.size()) >= kPasswordTriesPerRoomPerSecond;
}

// Only a failed match is recorded, so joining with the right password uses up no tries.
void RoomServer::RecordWrongPassword(std::uint32_t address, ServerRoom& room) {
  _wrongPasswords[address].push_back(NowMs());
  room.wrongPasswordTimes.push_back(NowMs());
}

// Sends the failure itself, so a caller only has to stop when it returns false. HandleJoinRoom
// uses it before the hash and again after it.
bool RoomServer::JoinChecks(Client& client, const ServerRoom& room, MessageType operation) {
  if (!room.isOpen) return Fail(client, operation, ErrorCode::RoomClosed), false;
  // Inactive actors are still in room.actors, so the places kept for dropped players count as
  // taken.
  if (static_cast<int>(room.actors.size()) >= room.maxPlayers)
    return Fail(client, operation, ErrorCode::RoomFull), false;
  return true;
}

bool RoomServer::HandleJoinRoom(Client& client, const MessageReader& m, std::string& error) {
  std::string name, password;
  bool rejoin = false;
  PropertyTable playerProperties;
  if (m.FieldCount() != 4 || !ReadString(m.Field(0), name, kMaxNameLength) ||
      !ReadString(m.Field(1), password, kMaxPasswordLength) || !ReadBool(m.Field(2), rejoin) ||
      !ReadTable(m.Field(3), playerProperties))
    return error = "malformed join", false;
  // An outstanding password job blocks a join as well, since its completion may still put this
  // client in a room.
  if (!client.room.empty() || client.busy) return Fail(client, m.Type(), ErrorCode::InvalidOperation), true;
  auto it = _rooms.find(name);
  if (it == _rooms.end()) return Fail(client, m.Type(), ErrorCode::RoomNotFound), true;
  ServerRoom& room = *it->second;
  ServerActor* own = nullptr;
  // The rejoin token identifies the player, not the nickname, which another player may share.
  for (auto& [number, actor] : room.actors)
    if (actor.rejoinToken == client.rejoinToken) own = &actor;
  if (own) {
    // The same client (by its secret token) takes its actor back; a stale connection that
    // still holds it is dropped.
    if (own->IsActive()) {
      Client& stale = _clients[static_cast<std::size_t>(own->clientSlot)];
      if (stale.peer == client.peer) return Fail(client, m.Type(), ErrorCode::AlreadyActive), true;
      // The actor is cut loose from the old connection first. Otherwise Disconnect would call
      // LeaveRoom, which could erase the actor and leave own dangling when the room's player
      // time-to-live is 0.
      own->clientSlot = -1;
      // An empty room name is what makes Disconnect skip LeaveRoom.
      stale.room.clear();
      stale.actor = 0;
      Disconnect(stale, static_cast<std::uint32_t>(ServerReason::Shutdown));
    }
    own->nickname = client.nickname;
    if (LogAllowed("rooms"))
      Log::Info(fmt::format("server: {} rejoined room \"{}\" as actor {}", client.label, name, own->number));
    // The actor keeps its number, objects and properties; those sent with this message are not
    // used. A returning player is not checked for password, closed or full, because the place is
    // already its own.
    EnterRoom(client, room, *own, false, true);
    return true;
  }
  // A client that asks to rejoin wants its old place, so it is not quietly given a new actor.
  if (rejoin) return Fail(client, m.Type(), ErrorCode::RejoinNotFound), true;
  // Closed and full are checked before the password, so a join that cannot succeed costs no hash.
  if (!JoinChecks(client, room, m.Type())) return true;
  if (!PropertiesFit(client, playerProperties, playerProperties, error) ||
      !Fits(client, room, nullptr, 0, StoredBytes(playerProperties), error))
    return false;
  if (!room.password.IsSet()) {
    FinishJoinRoom(client, room, std::move(playerProperties));
    return true;
  }
  if (PasswordThrottled(client.address, room)) return Fail(client, m.Type(), ErrorCode::TooManyPasswordTries), true;
  const int slot = static_cast<int>(client.peer - _host->peers);
  // The room may close and another open under the same name while the hash runs; the serial tells
  // them apart.
  const std::uint64_t serial = client.serial, roomSerial = room.serial;
  // Copies of the closure then share one table instead of each copying the properties.
  auto properties = std::make_shared<PropertyTable>(std::move(playerProperties));
  // The worker gets its own copy of the hash, because the service thread may erase the room while
  // the job runs.
  const bool posted = _passwordWorkers.Post([this, hash = room.password, password, slot, serial, roomSerial, name,
                                             properties]() -> PasswordWorkers::Completion {
    const bool matches = hash.Matches(password);
    return [this, matches, slot, serial, roomSerial, name, properties] {
      Client& joiner = _clients[static_cast<std::size_t>(slot)];
      if (!joiner.peer || joiner.serial != serial) return;
      // Cleared before any answer goes out, so a client that failed can try again at once.
      joiner.busy = false;
      auto found = _rooms.find(name);
      if (found == _rooms.end() || found->second->serial != roomSerial)
        return Fail(joiner, MessageType::JoinRoom, ErrorCode::RoomNotFound);
      ServerRoom& target = *found->second;
      if (!matches) {
        // Counts against the address and the room, and is what PasswordThrottled looks at on the
        // next try.
        RecordWrongPassword(joiner.address, target);
        return Fail(joiner, MessageType::JoinRoom, ErrorCode::WrongPassword);
      }
      std::string error;
      // Others may have joined, or the room may have closed, while the hash ran.
      if (!JoinChecks(joiner, target, MessageType::JoinRoom)) return;
      // No OnReceive is waiting for a result here, so the completion has to call Refuse itself.
      if (!Fits(joiner, target, nullptr, 0, StoredBytes(*properties), error)) return Refuse(joiner, "join", error);
      FinishJoinRoom(joiner, target, std::move(*properties));
    };
  });
  if (!posted) return Fail(client, m.Type(), ErrorCode::Throttled), true;
  client.busy = true;
  return true;
}

// Adds a new actor for a client that has passed all checks. Its number comes from nextActor, which
// rises with each join, so view ids built from a former player's number do not turn up under a new
// one.
void RoomServer::FinishJoinRoom(Client& client, ServerRoom& room, PropertyTable playerProperties) {
  ServerActor& actor = room.actors[room.nextActor];
  actor.number = room.nextActor++;
  actor.nickname = client.nickname;
  actor.rejoinToken = client.rejoinToken;
  actor.properties = std::move(playerProperties);
  Charge(&actor, room, 0, StoredBytes(actor.properties));
  if (LogAllowed("rooms"))
    Log::Info(fmt::format("server: {} joined room \"{}\" as actor {}", client.label, room.name, actor.number));
  EnterRoom(client, room, actor, false, false);
}

// Picks evenly among rooms that are open, listed, without a password and not full. A locked room
// is left out because this message carries no password.
bool RoomServer::HandleJoinRandom(Client& client, const MessageReader& m, std::string& error) {
  PropertyTable playerProperties;
  if (m.FieldCount() != 1 || !ReadTable(m.Field(0), playerProperties)) return error = "malformed random join", false;
  if (!client.room.empty() || client.busy) return Fail(client, m.Type(), ErrorCode::InvalidOperation), true;
  if (!PropertiesFit(client, playerProperties, playerProperties, error)) return false;
  std::vector<ServerRoom*> candidates;
  for (auto& [name, room] : _rooms)
    if (room->isOpen && room->isVisible && !room->password.IsSet() &&
        static_cast<int>(room->actors.size()) < room->maxPlayers)
      candidates.push_back(room.get());
  if (candidates.empty()) return Fail(client, m.Type(), ErrorCode::NoRandomMatchFound), true;
  // Both bounds are included, hence size - 1. The empty case has returned above, so this does not
  // wrap.
  ServerRoom& room = *candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(_random)];
  if (!Fits(client, room, nullptr, 0, StoredBytes(playerProperties), error)) return false;
  if (LogAllowed("rooms")) Log::Info(fmt::format("server: {} joins room \"{}\" at random", client.label, room.name));
  FinishJoinRoom(client, room, std::move(playerProperties));
  return true;
}

// Ties client and actor to each other, settles who is master, and then tells everyone. The
// newcomer gets RoomCreated if it made the room, then the snapshot; the others get PlayerJoined.
// Creates, joins and rejoins all end here.
void RoomServer::EnterRoom(Client& client, ServerRoom& room, ServerActor& actor, bool created, bool rejoined) {
  client.room = room.name;
  client.actor = actor.number;
  client.inLobby = false;
  // Makes the actor active, so it has to precede the master check and the sends to the room.
  actor.clientSlot = static_cast<int>(client.peer - _host->peers);
  actor.inactiveSinceMs = 0;
  room.emptySinceMs = 0;
  // A room whose players had all dropped has no active master, so the first to enter takes the
  // role. The count test comes before operator[], which would otherwise insert an actor.
  if (room.masterActor == 0 || !room.actors.count(room.masterActor) || !room.actors[room.masterActor].IsActive()) {
    room.masterActor = actor.number;
    MessageWriter w(MessageType::MasterChanged, 1);
    w.Int(actor.number);
    // The newcomer is left out because its snapshot already names the master.
    SendToRoom(room, w, actor.number);
  }
  if (created) Send(client, MessageWriter(MessageType::RoomCreated, 0));
  // 13 must match what WriteSnapshot writes: nine leading fields and four arrays, for listed
  // properties, actors, views and buffered calls.
  MessageWriter snapshot(MessageType::JoinedRoom, 13);
  WriteSnapshot(snapshot, room, actor.number);
  Send(client, snapshot);
  MessageWriter joined(MessageType::PlayerJoined, 4);
  joined.Int(actor.number).String(actor.nickname).Table(actor.properties).Bool(rejoined);
  SendToRoom(room, joined, actor.number);
  _lobbyDirty = true;
}

// Writes the whole room as a newcomer needs it. Each ArrayHeader promises a number of items that
// the lines after it must supply exactly, so a field added to an item needs its header raised too.
void RoomServer::WriteSnapshot(MessageWriter& w, const ServerRoom& room, int ownActor) const {
  w.String(room.name).Table(PublicProperties(room)).Int(room.maxPlayers).Bool(room.isOpen).Bool(room.isVisible);
  w.Int(room.masterActor).Int(ownActor).Int(room.playerTtlMs).Int(room.emptyRoomTtlMs);
  w.ArrayHeader(static_cast<std::uint32_t>(room.lobbyProperties.size()));
  for (const auto& name : room.lobbyProperties) w.String(name);
  w.ArrayHeader(static_cast<std::uint32_t>(room.actors.size()));
  for (const auto& [number, actor] : room.actors) {
    // The last item is true for a player who has dropped but whose place is kept.
    w.ArrayHeader(4).Int(number).String(actor.nickname).Table(actor.properties).Bool(!actor.IsActive());
  }
  w.ArrayHeader(static_cast<std::uint32_t>(room.views.size()));
  for (const auto& [id, view] : room.views) {
    w.ArrayHeader(6).Int(view.owner).Int(id).String(view.resourcePath);
    w.ArrayHeader(3);
    for (float f : view.position) w.Float(f);
    w.ArrayHeader(4);
    for (float f : view.rotation) w.Float(f);
    w.Array(view.data);
  }
  // Buffered calls come after the views they may refer to, and in the order they were made.
  w.ArrayHeader(static_cast<std::uint32_t>(room.bufferedCalls.size()));
  for (const auto& call : room.bufferedCalls)
    w.ArrayHeader(4).Int(call.sender).Int(call.viewId).String(call.method).Array(call.arguments);
}

PropertyTable RoomServer::PublicProperties(const ServerRoom& room) const {
  // A copy, so the marker set below does not get into the stored properties or their byte count.
  PropertyTable out = room.properties;
  out[kPasswordProperty] = room.password.IsSet() ? kLockedMarker : "";
  return out;
}

bool RoomServer::HandleLeaveRoom(Client& client, const MessageReader& m, std::string& error) {
  bool becomeInactive = false;
  if (m.FieldCount() != 1 || !ReadBool(m.Field(0), becomeInactive)) return error = "malformed leave", false;
  if (client.room.empty()) return error = "not in a room", false;
  // The others hear of the departure first, and the reply follows once the client is out of the
  // room.
  LeaveRoom(client, becomeInactive);
  Send(client, MessageWriter(MessageType::LeftRoom, 0));
  return true;
}

// Takes a client out of its room, either keeping the actor as inactive or removing it with all it
// owns. Disconnects come here too, so client.peer may belong to a connection that is already lost.
void RoomServer::LeaveRoom(Client& client, bool becomeInactive) {
  // Looked up before client.room is cleared, since the name is the only link to the room.
  ServerRoom* room = RoomOf(client);
  const int actorNumber = client.actor;
  client.room.clear();
  client.actor = 0;
  if (!room) return;
  auto it = room->actors.find(actorNumber);
  if (it == room->actors.end()) return;
  // Updates waiting for this slot would otherwise be sent after the client left, or to the next
  // client in the slot.
  _pendingUpdates.erase(it->second.clientSlot);
  // With a player time-to-live of 0 no place is kept, even for a client that asks for one.
  if (becomeInactive && room->playerTtlMs != 0) {
    // Set before the message goes out, so SendToRoom passes over the leaver.
    it->second.clientSlot = -1;
    it->second.inactiveSinceMs = NowMs();
    if (LogAllowed("rooms"))
      Log::Info(fmt::format("server: {} left room \"{}\" (inactive, actor {})", client.label, room->name, actorNumber));
    MessageWriter w(MessageType::PlayerLeft, 2);
    w.Int(actorNumber).Bool(true);
    SendToRoom(*room, w);
  } else {
    if (LogAllowed("rooms"))
      Log::Info(fmt::format("server: {} left room \"{}\" (actor {})", client.label, room->name, actorNumber));
    RemoveActor(*room, actorNumber);
  }
  // Comes after the actor has become inactive or gone, so the role is handed on among those who
  // remain.
  if (room->masterActor == actorNumber) HandOffMaster(*room);
  // Starts the empty room's clock even while inactive actors still hold places; RunTimers closes
  // the room once they are gone too.
  if (room->ActiveCount() == 0) room->emptySinceMs = NowMs();
  _lobbyDirty = true;
}

// Erases an actor with its objects and calls and tells the room. It is used when a player leaves
// for good and when an inactive one runs out of time.
void RoomServer::RemoveActor(ServerRoom& room, int actorNumber) {
  if (auto it = room.actors.find(actorNumber); it != room.actors.end()) {
    // The whole account goes at once, so the leaver's views and calls are not charged back one by
    // one below.
    _storedBytes -= it->second.storedBytes;  // its properties, objects and calls
    room.actors.erase(it);
  }
  // The leaver's objects and their buffered calls go with them.
  std::vector<int> gone;
  for (const auto& [id, view] : room.views)
    if (view.owner == actorNumber) gone.push_back(id);
  // The ids were gathered first because erasing inside the loop over room.views would invalidate
  // its iterator.
  for (int id : gone) {
    room.views.erase(id);
    MessageWriter w(MessageType::DestroyEvent, 1);
    w.Int(id);
    SendToRoom(room, w);
  }
  std::erase_if(room.bufferedCalls, [&](const BufferedCall& c) {
    // Already paid back with the leaver's account. If actor 2 leaves, a call by actor 3 on one of
    // actor 2's objects is still on actor 3's account and is taken off there.
    if (c.sender == actorNumber) return true;
    if (std::find(gone.begin(), gone.end(), c.viewId) == gone.end()) return false;
    // Another player's call on a leaver's object: it leaves that player's account.
    if (auto sender = room.actors.find(c.sender); sender != room.actors.end())
      Charge(&sender->second, room, StoredBytes(c), 0);
    return true;
  });
  // Sent last, after the destroys, so the others still know the player while its objects go.
  MessageWriter w(MessageType::PlayerLeft, 2);
  w.Int(actorNumber).Bool(false);
  SendToRoom(room, w);
}

void RoomServer::HandOffMaster(ServerRoom& room) {
  // Zero means that nobody can take over. The room then has no master until EnterRoom names the
  // next player to come in.
  const int next = room.Successor(room.masterActor);
  if (next == room.masterActor) return;
  room.masterActor = next;
  if (next == 0) return;
  if (LogAllowed("rooms")) Log::Info(fmt::format("server: room \"{}\" master is now actor {}", room.name, next));
  MessageWriter w(MessageType::MasterChanged, 1);
  w.Int(next);
  SendToRoom(room, w);
}

// Stores how long this client may stay silent and how often it wants view updates.
bool RoomServer::HandleConnectionSettings(Client& client, const MessageReader& m, std::string& error) {
  std::int64_t timeoutMs = 0, sendRate = 0;
  if (m.FieldCount() != 2 || !ReadInt(m.Field(0), timeoutMs) || !ReadInt(m.Field(1), sendRate))
    return error = "malformed connection settings", false;
  // Out-of-range asks are held to the range, not refused: the game's values are tuning.
  client.disconnectTimeoutMs = static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(timeoutMs, kMinDisconnectTimeoutMs, kMaxDisconnectTimeoutMs));
  client.sendRate = static_cast<int>(std::clamp<std::int64_t>(sendRate, kMinSendRate, kMaxSendRate));
  // ENet's own time-out follows the same value that RunTimers passes to HasGoneSilent, so both
  // judge the client by one time.
  if (client.peer) enet_peer_timeout(client.peer, 0, client.disconnectTimeoutMs, client.disconnectTimeoutMs);
  return true;
}

bool RoomServer::HandleSetMaster(Client& client, const MessageReader& m, std::string& error) {
  int target = 0;
  if (m.FieldCount() != 1 || !ReadInt(m.Field(0), target)) return error = "malformed set master", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  if (room->masterActor != client.actor) return error = "not the master client", false;
  auto it = room->actors.find(target);
  // An inactive player has no connection to act as master from.
  if (it == room->actors.end() || !it->second.IsActive()) return error = "no such active player", false;
  // Naming the present master again succeeds without an event.
  if (target == room->masterActor) return true;
  room->masterActor = target;
  if (LogAllowed("rooms")) Log::Info(fmt::format("server: room \"{}\" master set to actor {}", room->name, target));
  MessageWriter w(MessageType::MasterChanged, 1);
  w.Int(target);
  // The sender is included and learns of the change from the same event as the others.
  SendToRoom(*room, w);
  return true;
}

// Changes the room's properties when the actor field is 0, or else the sender's own. The change is
// merged into a copy and checked there, so a refused one leaves the stored table and the accounts
// as they were.
bool RoomServer::HandleSetProperties(Client& client, const MessageReader& m, std::string& error) {
  int actor = 0;
  PropertyTable changes;
  if (m.FieldCount() != 2 || !ReadInt(m.Field(0), actor) || !ReadTable(m.Field(1), changes))
    return error = "malformed properties", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  if (actor == 0) {
    // PublicProperties writes this key from the stored hash, so a client may not set it.
    if (changes.count(kPasswordProperty)) return error = "the password property is the server's", false;
    PropertyTable merged = room->properties;
    MergeProperties(merged, changes);
    if (!IsTableWithin(merged)) return error = "too many room properties", false;
    const std::size_t bytes = StoredBytes(merged);
    if (!PropertiesFit(client, changes, merged, error) ||
        !Fits(client, *room, nullptr, room->propertiesBytes, bytes, error))
      return false;
    // Charge takes the old size by value, so it can rewrite propertiesBytes while still using what
    // it was.
    Charge(nullptr, *room, room->propertiesBytes, bytes);
    room->properties = std::move(merged);
    // Only a change to a listed property is visible in the lobby, so other changes do not cause a
    // new room list.
    for (const auto& [key, value] : changes)
      if (std::find(room->lobbyProperties.begin(), room->lobbyProperties.end(), key) != room->lobbyProperties.end())
        _lobbyDirty = true;
  } else {
    if (actor != client.actor) return error = "properties of another player", false;
    ServerActor& own = room->actors[actor];
    PropertyTable merged = own.properties;
    MergeProperties(merged, changes);
    if (!IsTableWithin(merged)) return error = "too many player properties", false;
    // Measured from the table, because the actor's storedBytes also holds its objects and calls.
    const std::size_t before = StoredBytes(own.properties), bytes = StoredBytes(merged);
    if (!PropertiesFit(client, changes, merged, error) || !Fits(client, *room, &own, before, bytes, error))
      return false;
    Charge(&own, *room, before, bytes);
    own.properties = std::move(merged);
  }
  MessageWriter w(MessageType::PropertiesChanged, 3);
  // Only the changes are sent, nulls included, so receivers can apply the same merge. The last
  // field names who made the change, and the sender gets the event too.
  w.Int(actor).Table(changes).Int(client.actor);
  SendToRoom(*room, w);
  return true;
}

// --- views and calls ---

bool RoomServer::HandleRpc(Client& client, const MessageReader& m, std::string& error) {
  int viewId = 0, target = 0, targetActor = 0;
  std::string method;
  bool buffered = false;
  PropertyArray arguments;
  if (m.FieldCount() != 6 || !ReadInt(m.Field(0), viewId) || !ReadString(m.Field(1), method, kMaxMethodNameLength) ||
      method.empty() || !ReadInt(m.Field(2), target) || !ReadInt(m.Field(3), targetActor) ||
      !ReadBool(m.Field(4), buffered) || !ReadArray(m.Field(5), arguments))
    return error = "malformed call", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  // Ids below kViewIdsPerActor belong to scene views, which the server does not store, so they
  // pass without a lookup. Higher ids must be in room->views.
  if (viewId <= 0 || (viewId >= kViewIdsPerActor && !room->views.count(viewId)))
    return error = fmt::format("view {} is not in the room", viewId), false;
  if (target < 0 || target > static_cast<int>(RpcTarget::Player)) return error = "bad call target", false;
  if (StoredBytes(arguments) > _options.budgets.value) return OverBudget(client, error, "value");
  // Left without arguments for now: the relay below still needs them, and they move in only when
  // the call is kept.
  BufferedCall call{client.actor, viewId, method, {}};
  if (buffered) {
    if (static_cast<int>(room->bufferedCalls.size()) >= kMaxBufferedCalls) return error = "call buffer full", false;
    const std::size_t bytes = StoredBytes(call) + StoredBytes(arguments);
    if (bytes > _options.budgets.call) return OverBudget(client, error, "call");
    // All limits on a buffered call are checked before it is relayed, so a refused one reaches
    // nobody.
    if (!Fits(client, *room, &room->actors[client.actor], 0, bytes, error)) return false;
  }
  MessageWriter w(MessageType::RpcEvent, 4);
  w.Int(client.actor).Int(viewId).String(method).Array(arguments);
  switch (static_cast<RpcTarget>(target)) {
    case RpcTarget::All:
    // All and Others send alike, because the server does not echo a call to its sender.
    case RpcTarget::Others: SendToRoom(*room, w, client.actor); break;
    case RpcTarget::MasterClient:
      // A master calling itself gets nothing back, and a room without an active master drops the
      // message.
      if (room->masterActor != client.actor)
        if (Client* master = ClientOf(*room, room->masterActor)) Send(*master, w);
      break;
    case RpcTarget::Player: {
      auto it = room->actors.find(targetActor);
      // Returns before the buffering below, so a call to an unknown player is not kept.
      if (it == room->actors.end()) return error = "call to a player not in the room", false;
      if (targetActor != client.actor)
        if (Client* to = ClientOf(*room, targetActor)) Send(*to, w);
      break;
    }
  }
  if (buffered) {
    call.arguments = std::move(arguments);
    // Booked before the push, which empties call by moving it.
    Charge(&room->actors[client.actor], *room, 0, StoredBytes(call));
    room->bufferedCalls.push_back(std::move(call));
  }
  return true;
}

// Registers an object for the sender and announces it to the others. Later joiners find it in
// their snapshot until its owner destroys it or leaves.
bool RoomServer::HandleInstantiate(Client& client, const MessageReader& m, std::string& error) {
  ServerView view;
  if (m.FieldCount() != 5 || !ReadInt(m.Field(0), view.viewId) ||
      !ReadString(m.Field(1), view.resourcePath, kMaxPathLength) || view.resourcePath.empty() ||
      !ReadFloats(m.Field(2), view.position, 3) || !ReadFloats(m.Field(3), view.rotation, 4) ||
      !ReadArray(m.Field(4), view.data))
    return error = "malformed instantiate", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  // Each actor owns the ids that follow its number times kViewIdsPerActor. If that were 1000,
  // actor 3 could use 3001 to 3999, while 3000 and 4001 would be refused. So clients can pick ids
  // themselves without clashing.
  if (view.viewId / kViewIdsPerActor != client.actor || view.viewId % kViewIdsPerActor == 0)
    return error = fmt::format("view id {} is not actor {}'s", view.viewId, client.actor), false;
  if (room->views.count(view.viewId)) return error = "view id in use", false;
  if (static_cast<int>(room->views.size()) >= kMaxViewsPerRoom) return error = "too many views", false;
  if (StoredBytes(view.data) > _options.budgets.value) return OverBudget(client, error, "value");
  const std::size_t bytes = StoredBytes(view);
  if (bytes > _options.budgets.view) return OverBudget(client, error, "view");
  ServerActor& owner = room->actors[client.actor];
  if (!Fits(client, *room, &owner, 0, bytes, error)) return false;
  view.owner = client.actor;
  MessageWriter w(MessageType::InstantiateEvent, 6);
  w.Int(view.owner).Int(view.viewId).String(view.resourcePath);
  w.ArrayHeader(3);
  for (float f : view.position) w.Float(f);
  w.ArrayHeader(4);
  for (float f : view.rotation) w.Float(f);
  w.Array(view.data);
  // The sender is left out, as it named the object itself.
  SendToRoom(*room, w, client.actor);
  Charge(&owner, *room, 0, bytes);
  // Comes last because the move empties the view that the message was written from.
  room->views.emplace(view.viewId, std::move(view));
  return true;
}

// Removes an object of the sender's along with the calls and updates that refer to it. Scene views
// are not in room->views, so they cannot be destroyed this way.
bool RoomServer::HandleDestroy(Client& client, const MessageReader& m, std::string& error) {
  int viewId = 0;
  if (m.FieldCount() != 1 || !ReadInt(m.Field(0), viewId)) return error = "malformed destroy", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  auto it = room->views.find(viewId);
  if (it == room->views.end()) return error = "no such view", false;
  if (it->second.owner != client.actor) return error = "view of another player", false;
  // Measured and given back before the erase, while the view still exists.
  Charge(&room->actors[client.actor], *room, StoredBytes(it->second), 0);
  room->views.erase(it);
  std::erase_if(room->bufferedCalls, [&](const BufferedCall& c) {
    if (c.viewId != viewId) return false;
    // A call on this object may come from any player, so each is taken off its own sender's
    // account.
    if (auto sender = room->actors.find(c.sender); sender != room->actors.end())
      Charge(&sender->second, *room, StoredBytes(c), 0);
    return true;
  });
  // Its waiting updates would reach the others after the destroy.
  for (auto& [slot, updates] : _pendingUpdates)
    std::erase_if(updates, [&](const auto& update) { return update.first == viewId; });
  MessageWriter w(MessageType::DestroyEvent, 1);
  w.Int(viewId);
  SendToRoom(*room, w, client.actor);
  return true;
}

bool RoomServer::HandleViewUpdates(Client& client, const MessageReader& m, std::string& error) {
  const msgpack::object& list = m.Field(0);
  // The list is flat, with ids and bytes taking turns, so an odd length means a pair is broken.
  if (m.FieldCount() != 1 || list.type != msgpack::type::ARRAY || list.via.array.size % 2 != 0 ||
      list.via.array.size / 2 > kMaxUpdatesPerMessage)
    return error = "malformed view updates", false;
  ServerRoom* room = RoomOf(client);
  if (!room) return error = "not in a room", false;
  // Gathered first and queued only after every pair has passed, so one bad update drops the whole
  // message.
  std::vector<std::pair<int, std::vector<std::uint8_t>>> updates;
  for (std::uint32_t i = 0; i < list.via.array.size; i += 2) {
    int viewId = 0;
    std::vector<std::uint8_t> bytes;
    if (!ReadInt(list.via.array.ptr[i], viewId) || !ReadBytes(list.via.array.ptr[i + 1], bytes, kMaxBinaryBytes))
      return error = "malformed view update", false;
    // Scene views have no stored owner; the current master speaks for them.
    const bool sceneView = viewId > 0 && viewId < kViewIdsPerActor;
    auto it = room->views.find(viewId);
    const bool owns = sceneView ? room->masterActor == client.actor
                                : it != room->views.end() && it->second.owner == client.actor;
    if (!owns) return error = fmt::format("update of view {} that actor {} does not own", viewId, client.actor), false;
    updates.emplace_back(viewId, std::move(bytes));
  }
  // Queued per receiver, in arrival order, and sent as one batch each on the send tick.
  for (const auto& [number, actor] : room->actors) {
    if (!actor.IsActive() || number == client.actor) continue;
    auto& queue = _pendingUpdates[actor.clientSlot];
    // Brings the next flush forward to the earliest receiver's tick. A client that has had no
    // updates yet has 0 here, so its first batch goes out on the next pass.
    _nextViewFlushMs = std::min(_nextViewFlushMs, _clients[static_cast<std::size_t>(actor.clientSlot)].nextViewFlushMs);
    queue.insert(queue.end(), updates.begin(), updates.end());
  }
  return true;
}

// Whole milliseconds between two batches: a rate of 20 gives 50 and a rate of 30 gives 33. A
// client that asked for no rate gets the server's, and the lower bound of 1 keeps the division
// from failing.
std::uint64_t RoomServer::SendIntervalMs(const Client& client) const {
  const int rate = client.sendRate > 0 ? client.sendRate : _options.sendRate;
  return 1000 / static_cast<std::uint64_t>(std::max(1, rate));
}

void RoomServer::FlushViewUpdates() {
  const std::uint64_t now = NowMs();
  if (now < _nextViewFlushMs) return;
  // Rebuilt during the loop from the receivers that are not due yet. If none is left waiting it
  // stays at the maximum until HandleViewUpdates queues more.
  _nextViewFlushMs = UINT64_MAX;
  for (auto it = _pendingUpdates.begin(); it != _pendingUpdates.end();) {
    Client& client = _clients[static_cast<std::size_t>(it->first)];
    if (now < client.nextViewFlushMs) {
      _nextViewFlushMs = std::min(_nextViewFlushMs, client.nextViewFlushMs);
      ++it;
      continue;
    }
    // Each receiver at the rate it asked for. The next tick is one interval on, not one
    // interval after a late pass, so the ticks keep to the rate; a server that fell far
    // behind starts again from now.
    const std::uint64_t interval = SendIntervalMs(client);
    // With an interval of 50, a tick due at 1000 that runs at 1012 sets the next to 1050, not
    // 1062. If it only ran at 1130, 1050 would be past and the next line makes it 1180.
    client.nextViewFlushMs = client.nextViewFlushMs == 0 ? now + interval : client.nextViewFlushMs + interval;
    if (client.nextViewFlushMs <= now) client.nextViewFlushMs = now + interval;
    const auto& updates = it->second;
    // Cuts the queue into messages in order; each starts where the last one ended.
    for (std::size_t start = 0, end = 0; start < updates.size(); start = end) {
      // Unreliable messages are not fragmented: each stays within a fragment's size.
      std::size_t bytes = 0;
      for (end = start; end < updates.size() && end - start < kMaxUpdatesPerMessage; ++end) {
        bytes += updates[end].second.size() + 8;
        // The test on end lets at least one update into each message. Without it, an update larger
        // than the limit would leave end at start and the loop would not move on.
        if (bytes > kMaxFragmentBytes && end > start) break;
      }
      MessageWriter w(MessageType::ViewUpdateEvents, 1);
      // Two items for each update, the id and its bytes.
      w.ArrayHeader(static_cast<std::uint32_t>((end - start) * 2));
      for (std::size_t i = start; i < end; ++i)
        w.Int(updates[i].first).Bytes(updates[i].second.data(), updates[i].second.size());
      Send(client, w, false);
      _stats.relayedViewUpdates += end - start;
    }
    // Erased even if Send could not deliver, since old positions are not worth repeating.
    it = _pendingUpdates.erase(it);
  }
}

// --- timers and the lobby ---

void RoomServer::ExpirePendingPeers(std::uint64_t now) {
  // A peer ENet holds before its connect event (its cookie was good, its handshake is not
  // done) gets the hello's time too, then goes without a word.
  for (std::size_t i = 0; i < _host->peerCount; ++i) {
    ENetPeer& peer = _host->peers[i];
    PendingPeer& pending = _pendingPeers[i];
    // A peer that is free, or already has a Client, is not waiting here, so its entry is cleared
    // for the next use of the slot.
    if (!IsBeforeConnectEvent(peer) || peer.data) {
      pending = PendingPeer{};
      continue;
    }
    // Another connect id means a new handshake has taken the slot, so its time starts afresh.
    if (pending.sinceMs == 0 || pending.connectId != peer.connectID) pending = PendingPeer{peer.connectID, now};
    if (now - pending.sinceMs > _options.handshakeTimeoutMs) {
      if (LogAllowed("kicked"))
        Log::Warning(fmt::format("server: {} did not finish connecting", AddressLabel(peer.address)));
      ++_stats.kickedPeers;
      // Resets the peer without an event, so OnDisconnect does not run; there is no Client to
      // clear anyway.
      enet_peer_reset(&peer);
      pending = PendingPeer{};
    }
  }
}

// Ends waits that have run out, in this order: unfinished handshakes, clients without a hello,
// silent clients, places of dropped players and last the empty rooms. Each step can leave work for
// those after it.
void RoomServer::RunTimers() {
  auto now = NowMs();
  ExpirePendingPeers(now);
  for (auto& client : _clients) {
    if (client.peer && !client.verified && now - client.connectedAtMs > _options.handshakeTimeoutMs) {
      if (LogAllowed("kicked")) Log::Warning(fmt::format("server: {} sent no hello in time", client.label));
      Disconnect(client, static_cast<std::uint32_t>(ServerReason::HandshakeTimeout));
    } else if (client.peer && HasGoneSilent(*client.peer, client.disconnectTimeoutMs ? client.disconnectTimeoutMs
                                                                                     : _options.disconnectTimeoutMs)) {
      // A crashed client: free its place (or keep it inactive) and hand on its roles now.
      if (LogAllowed("kicked")) Log::Warning(fmt::format("server: {} went silent", client.label));
      Disconnect(client, static_cast<std::uint32_t>(ServerReason::Silent));
    }
  }
  // Read after the drops above, whose places were stamped later than `now`.
  now = NowMs();
  for (auto it = _rooms.begin(); it != _rooms.end();) {
    ServerRoom& room = *it->second;
    // Collected first because RemoveActor erases from the map being read.
    std::vector<int> expired;
    for (const auto& [number, actor] : room.actors)
      if (!actor.IsActive() && now - actor.inactiveSinceMs >= static_cast<std::uint64_t>(room.playerTtlMs))
        expired.push_back(number);
    for (int number : expired) {
      if (LogAllowed("rooms"))
        Log::Info(fmt::format("server: actor {} of room \"{}\" did not come back", number, room.name));
      RemoveActor(room, number);
      _lobbyDirty = true;
    }
    // The empty time runs from when the last active player left, alongside the kept places. With a
    // player time-to-live of 60 s and an empty one of 10 s, the room closes at 60 s, in the pass
    // that removes its last actor, not at 70 s.
    if (room.actors.empty() && now - room.emptySinceMs >= static_cast<std::uint64_t>(room.emptyRoomTtlMs)) {
      if (LogAllowed("rooms")) Log::Info(fmt::format("server: room \"{}\" closed", room.name));
      // Takes back what the room still has on the server's total; RemoveActor has already returned
      // the actors' share.
      _storedBytes -= room.StoredBytes();
      it = _rooms.erase(it);
      _lobbyDirty = true;
    } else {
      ++it;
    }
  }
  _stats.rooms = static_cast<int>(_rooms.size());
}

// Sends every client in the lobby the full list of visible rooms that have an active player. Each
// room shows only the properties it lists.
void RoomServer::SendRoomListToLobby() {
  _lobbyDirty = false;
  struct Entry {
    const ServerRoom* room;
    PropertyTable visible;
  };
  std::vector<Entry> entries;
  for (const auto& [name, room] : _rooms) {
    if (!room->isVisible || room->ActiveCount() == 0) continue;
    Entry entry{room.get(), {}};
    // Taken from the public view, so a room that lists the password property shows the marker
    // there.
    const PropertyTable all = PublicProperties(*room);
    for (const auto& key : room->lobbyProperties)
      if (auto found = all.find(key); found != all.end()) entry.visible[key] = found->second;
    entries.push_back(std::move(entry));
  }
  // Used both to measure an entry and to send it, so the two cannot drift apart.
  auto write = [](MessageWriter& w, const Entry& e) {
    w.ArrayHeader(5).String(e.room->name).Int(e.room->ActiveCount()).Int(e.room->maxPlayers).Bool(e.room->isOpen);
    w.Table(e.visible);
  };
  // Pages of about a fragment each; the client shows the list once it has every page.
  std::vector<std::pair<std::size_t, std::size_t>> pages{{0, 0}};  // first entry, end
  std::size_t pageBytes = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MessageWriter measure(MessageType::RoomList, 1);
    write(measure, entries[i]);
    // If the limit were 1000, entries of 400, 400 and 400 bytes would give one page of two and one
    // of one. An entry above the limit gets a page to itself, because an empty page does not
    // break.
    if (pageBytes > 0 && pageBytes + measure.Size() > kMaxFragmentBytes) pages.emplace_back(i, i), pageBytes = 0;
    pageBytes += measure.Size();
    pages.back().second = i + 1;
  }
  const int number = ++_lobbyListNumber;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    MessageWriter w(MessageType::RoomList, 4);
    // The list's number comes with each page, so pages of two successive lists can be told apart.
    w.Int(number).Int(static_cast<int>(page)).Int(static_cast<int>(pages.size()));
    w.ArrayHeader(static_cast<std::uint32_t>(pages[page].second - pages[page].first));
    for (std::size_t i = pages[page].first; i < pages[page].second; ++i) write(w, entries[i]);
    for (auto& client : _clients)
      if (client.peer && client.inLobby) Send(client, w);
  }
}

// --- sending ---

void RoomServer::OnPacketFreed(ENetPacket* packet) {
  auto* queue = static_cast<SendQueue*>(packet->userData);
  if (!queue) return;
  // ENet calls this when it frees a packet, whether delivered, dropped with its peer or refused.
  // It takes off just what sendOne added, so the queue's size follows what ENet still holds.
  queue->bytes -= packet->dataLength;
  queue->server->_queuedBytes -= packet->dataLength;
}

bool RoomServer::Send(Client& client, const MessageWriter& message, bool reliable) {
  return SendBytes(client, message.Data(), message.Size(), reliable);
}

// Passes a message to ENet, split into fragments if it is reliable and too large for one. A
// reliable message that cannot be sent marks the client to be dropped; an unreliable one is just
// lost.
bool RoomServer::SendBytes(Client& client, const char* data, std::size_t size, bool reliable) {
  if (!client.peer) return false;
  if (_options.sendTap) _options.sendTap(data, size);
  const std::size_t slot = static_cast<std::size_t>(client.peer - _host->peers);
  SendQueue& queue = _sendQueues[slot];
  const char* failure = nullptr;
  if (!reliable && size > kMaxFragmentBytes) failure = "an unreliable message larger than a packet";
  else if (queue.bytes + size > _options.budgets.queuedPerClient) failure = "its send queue is full";
  std::vector<std::string> fragments;
  if (!failure && reliable && size > kMaxFragmentBytes) fragments = SplitIntoFragments(data, size, kMaxFragmentBytes);
  auto sendOne = [&](const char* bytes, std::size_t length) {
    ENetPacket* packet = enet_packet_create(bytes, length, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return false;
    packet->userData = &queue;
    packet->freeCallback = &RoomServer::OnPacketFreed;
    // Added before enet_peer_send, so the callback has something to take off if the packet is
    // refused.
    queue.bytes += length;
    _queuedBytes += length;
    if (enet_peer_send(client.peer, reliable ? kReliableChannel : kUnreliableChannel, packet) == 0) return true;
    // A refused packet is still the caller's. Destroying it runs OnPacketFreed, which takes both
    // counts back.
    enet_packet_destroy(packet);
    return false;
  };
  if (!failure) {
    bool sent = true;
    if (fragments.empty()) sent = sendOne(data, size);
    // Stops at the first failure. Fragments already queued are useless without the rest, and the
    // client is dropped below.
    for (const auto& fragment : fragments) sent = sent && sendOne(fragment.data(), fragment.size());
    if (sent) return true;
    failure = "ENet refused the packet";
  }
  // A client that misses a reliable reply no longer sees the room as it is: let it go.
  if (!reliable) return false;
  if (LogAllowed("send"))
    Log::Error(fmt::format("server: could not send {} bytes to {}: {}; dropping it", size, client.label, failure));
  // Only noted here, because the caller may be looping over the room's actors and a disconnect
  // could erase one of them.
  _undeliverable.emplace_back(static_cast<int>(slot), client.serial);
  return false;
}

// Disconnects the clients noted by SendBytes, at points where no loop over a room is running.
void RoomServer::DropUndeliverable() {
  // Taken out first because a disconnect sends to the rest of the room, and a failure there adds
  // to _undeliverable again. Those wait for the next call.
  auto drops = std::move(_undeliverable);
  _undeliverable.clear();
  for (const auto& [slot, serial] : drops) {
    Client& client = _clients[static_cast<std::size_t>(slot)];
    // Skips a client that has gone meanwhile, or a new one in the same slot.
    if (client.peer && client.serial == serial)
      Disconnect(client, static_cast<std::uint32_t>(ServerReason::Undeliverable));
  }
}

// Inactive actors are passed over; they get the current state in a snapshot when they return.
void RoomServer::SendToRoom(const ServerRoom& room, const MessageWriter& message, int exceptActor) {
  for (const auto& [number, actor] : room.actors)
    if (actor.IsActive() && number != exceptActor) Send(_clients[static_cast<std::size_t>(actor.clientSlot)], message);
}

// Looks the room up by name each time, so a client holds no pointer that could outlive its room.
// Null covers both no room and one that is gone.
ServerRoom* RoomServer::RoomOf(const Client& client) {
  if (client.room.empty()) return nullptr;
  auto it = _rooms.find(client.room);
  return it == _rooms.end() ? nullptr : it->second.get();
}

// Null for an unknown or inactive actor, whose slot number must not be used as an index.
RoomServer::Client* RoomServer::ClientOf(const ServerRoom& room, int actor) {
  auto it = room.actors.find(actor);
  if (it == room.actors.end() || !it->second.IsActive()) return nullptr;
  return &_clients[static_cast<std::size_t>(it->second.clientSlot)];
}

}  // namespace Engine::Net
