/*
 * Keeps one ENet connection to a room server and mirrors the room it describes: players,
 * properties and networked objects. Once a frame Dispatch services the transport, turns packets
 * into messages through OnReceive and Handle, then runs the queued callbacks, so events such as
 * JoinedRoom fire after packet handling. Requests check the connection state, queue a message and
 * often move to a waiting state that the server's answer resolves. Offline mode uses the same
 * states and callbacks without a transport. Objects live in _views under ids that carry the
 * owner's actor number.
 */
#include "engine/net/NetworkClient.h"

#include "engine/scene/SceneManager.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <chrono>
#include <random>

#include "engine/core/ApplicationPause.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/ChallengedConnect.h"
#include "engine/net/EmbeddedServer.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/MessageFragments.h"
#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/PeerSilence.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"

namespace Engine::Net {
namespace {

constexpr std::size_t kMaxUpdatesPerMessage = 64;
constexpr double kDisconnectGraceSeconds = 1.0;  // s a polite disconnect waits for the server

// Joins four 32-bit random values as zero-padded hex, giving 32 characters. The padding keeps the
// length fixed: a value of 0x1f becomes 0000001f. The constructor makes the token once, so every
// Hello this client sends, also after a reconnect, carries the same one.
std::string MakeRejoinToken() {
  std::random_device device;
  std::string token;
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", device());
  return token;
}

// The rotation goes out with w first. ReadPose takes the four floats in the same order, so the two
// must change together.
void WritePose(MessageWriter& w, Vector3 p, Quaternion q) {
  w.ArrayHeader(3).Float(p.x).Float(p.y).Float(p.z);
  w.ArrayHeader(4).Float(q.w).Float(q.x).Float(q.y).Float(q.z);
}

// Both arrays are parsed before p or q is written, so a failed read leaves the caller's pose as it
// was.
bool ReadPose(const msgpack::object& position, const msgpack::object& rotation, Vector3& p, Quaternion& q) {
  float pf[3], rf[4];
  if (!ReadFloats(position, pf, 3) || !ReadFloats(rotation, rf, 4)) return false;
  p = Vector3(pf[0], pf[1], pf[2]);
  q = Quaternion(rf[0], rf[1], rf[2], rf[3]);
  return true;
}

// A player is an array of exactly four values: actor number, name, properties, inactive flag. The
// chain stops at the first bad value and may leave the player half filled, so callers must drop it
// on false.
bool ReadPlayer(const msgpack::object& o, NetworkPlayer& player) {
  if (o.type != msgpack::type::ARRAY || o.via.array.size != 4) return false;
  return ReadInt(o.via.array.ptr[0], player.ActorNumber) &&
         ReadString(o.via.array.ptr[1], player.NickName, kMaxNameLength) &&
         ReadTable(o.via.array.ptr[2], player.CustomProperties) && ReadBool(o.via.array.ptr[3], player.IsInactive);
}

}  // namespace

NetworkClient::NetworkClient(NetworkSettings settings)
    : _settings(std::move(settings)), _rejoinToken(MakeRejoinToken()) {
  // The handler captures this, so it must be removed before the client goes away; the destructor
  // does that first.
  _stageHandler = Runtime::Current().AddStageHandler(FrameOrder::kNetworkDispatch, [this] { Dispatch(); });
}

NetworkClient::~NetworkClient() {
  // The runtime may already be gone at shutdown, in which case there is no handler left to remove.
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RemoveStageHandler(_stageHandler);
  // Views are detached so that they keep no link to a dying client. Unlike ClearRoom, this leaves
  // their game objects in the scene.
  for (auto& [id, view] : _views)
    if (view) view->Detach();
  _views.clear();
  // Say goodbye on the way out, so the others see a leave rather than a time-out.
  if (_peer && _state != NetworkClientState::Disconnected) enet_peer_disconnect_now(_peer, 0);
  // The transport closes before the embedded server is released, so a server in this process is
  // still there when the goodbye is sent.
  CloseTransport();
  _embedded.reset();
}

bool NetworkClient::LoadLevel(const std::string& sceneName) { return SceneManager::LoadScene(sceneName); }

// Seconds on a monotonic clock, so a change of the system time cannot stretch or cut the connect
// and disconnect deadlines. The value has meaning only as a difference from another call.
double NetworkClient::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// True only in settled states. Joining, Leaving and the other states in between count as not
// ready, because a request is still waiting for its answer.
bool NetworkClient::IsConnectedAndReady() const {
  if (_offline) return true;
  return _state == NetworkClientState::ConnectedToMaster || _state == NetworkClientState::InLobby ||
         _state == NetworkClientState::InRoom;
}

void NetworkClient::SetDisconnectTimeout(int milliseconds) {
  // Zero and negative values become 1 ms. ENet reads a zero time-out as a wish for its own
  // default, so a zero must not get through.
  _settings.DisconnectTimeoutMs = milliseconds > 0 ? milliseconds : 1;
  if (_peer) {
    const auto ms = static_cast<enet_uint32>(_settings.DisconnectTimeoutMs);
    // The first 0 keeps ENet's default retry limit. Using the same value as minimum and maximum
    // makes the time-out itself decide when the peer is given up.
    enet_peer_timeout(_peer, 0, ms, ms);
  }
  SendConnectionSettings();
}

void NetworkClient::SetSendRate(int perSecond) {
  _settings.SendRate = perSecond > 0 ? perSecond : 1;
  SendConnectionSettings();
}

// Tells the server the current time-out and send rate. Before the Welcome it does nothing, and
// Handle calls it when the Welcome comes, so values changed while connecting still reach the
// server.
void NetworkClient::SendConnectionSettings() {
  if (_offline || !_peer || _state == NetworkClientState::Connecting || _state == NetworkClientState::Disconnected ||
      _state == NetworkClientState::Disconnecting)
    return;
  MessageWriter settings(MessageType::ConnectionSettings, 2);
  settings.Int(_settings.DisconnectTimeoutMs).Int(_settings.SendRate);
  Send(settings);
}

// Measures how long the app has been paused. The first paused call stores the start time, and a
// call while running resets it to -1, so separate pauses do not add up. With a keep-alive of 60 s
// and a pause noticed at 100 s, it turns true at 160 s.
bool NetworkClient::OutlivedKeepAlive() {
  if (!ApplicationPause::IsPaused()) {
    _backgroundSince = -1;
    return false;
  }
  const double now = Time::UnscaledTime();
  if (_backgroundSince < 0) _backgroundSince = now;
  return now - _backgroundSince >= _settings.KeepAliveInBackgroundS;
}

// --- connection ---

bool NetworkClient::ConnectUsingSettings() { return ConnectToRegion(_settings.FixedRegion); }

bool NetworkClient::ConnectToRegion(const std::string& region) {
  auto it = _settings.RegionAddresses.find(region);
  if (it == _settings.RegionAddresses.end()) {
    Log::Error(fmt::format("net: no server address for region \"{}\"", region));
    return false;
  }
  return ConnectToAddress(it->second);
}

bool NetworkClient::ConnectToAddress(const std::string& address) {
  // A plain connect drops a pending rejoin, or the next Welcome would pull the player back into
  // the old room.
  _rejoinAfterConnect = false;
  return BeginConnect(address);
}

// Goes to the last address that parsed, since BeginConnect stores _address only after that check.
// Returns false if there has been none.
bool NetworkClient::Reconnect() {
  _rejoinAfterConnect = false;
  return !_address.empty() && BeginConnect(_address);
}

bool NetworkClient::ReconnectAndRejoin() {
  if (_address.empty() || _lastRoomName.empty()) return false;
  if (!BeginConnect(_address)) return false;
  // Set only once the connect is under way. Handle uses the flag up at the Welcome and then asks
  // for _lastRoomName, which survives the loss of the transport.
  _rejoinAfterConnect = true;
  return true;
}

// Common start of all connects; it needs an online client in the Disconnected state. True means
// the attempt has begun, not that it succeeded: the outcome comes later through Connected or
// Disconnected.
bool NetworkClient::BeginConnect(const std::string& address) {
  if (_offline) {
    Log::Warning("net: connect ignored in offline mode");
    return false;
  }
  if (_state != NetworkClientState::Disconnected) {
    Log::Warning(fmt::format("net: connect ignored while {}", NetworkClientStateName(_state)));
    return false;
  }
  if (!ParseAddress(address, _host, _port)) {
    Log::Error(fmt::format("net: malformed server address \"{}\"", address));
    return false;
  }
  _address = address;
  // Cleared for the new attempt, because Service would otherwise report a later drop as a
  // disconnect the client asked for.
  _disconnectRequested = false;
  OpenTransport();
  return _state == NetworkClientState::Connecting;
}

// Builds a fresh ENet host and starts the handshake. It serves the first attempt as well as the
// second one Service makes after the embedded server starts, so it first closes whatever is still
// open.
void NetworkClient::OpenTransport() {
  EnsureEnetInitialized();
  CloseTransport();
  // A null address makes a client host that accepts no incoming connections. It has one peer slot,
  // and the two zeros leave the bandwidth unlimited.
  _enetHost = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  ENetAddress address{};
  if (!_enetHost || enet_address_set_host(&address, _host.c_str()) != 0) {
    Log::Error(fmt::format("net: cannot reach \"{}\"", _host));
    CloseTransport();
    // Queued rather than invoked here, so the caller has its return value before the callback
    // runs.
    Queue([this] { Disconnected.Invoke(DisconnectCause::ExceptionOnConnect); });
    return;
  }
  _enetHost->maximumPacketSize = kMaxPacketSize;
  _enetHost->maximumWaitingData = kMaxWaitingData;
  address.port = _port;
  _connect = std::make_unique<ChallengedConnect>(_enetHost, address, kProtocolVersion);
  _fragments = std::make_unique<FragmentJoiner>(kMaxMessageBytes);
  _peer = _connect->Peer();
  if (!_peer) {
    CloseTransport();
    Queue([this] { Disconnected.Invoke(DisconnectCause::Exception); });
    return;
  }
  // On a loopback address with the embedded server enabled, the first attempt is only a probe for
  // a server already running, so it gets its own wait. After _triedEmbedded is set the normal
  // connect time-out applies.
  const bool probe = _settings.StartEmbeddedServer && IsLoopbackHost(_host) && !_triedEmbedded;
  // The settings are in milliseconds and Now() counts seconds: a probe of 300 ms sets the deadline
  // 0.3 s ahead.
  _connectDeadline = Now() + (probe ? _settings.EmbeddedProbeMs : _settings.ConnectTimeoutMs) / 1000.0;
  _state = NetworkClientState::Connecting;
  Log::Info(fmt::format("net: connecting to {}", _address));
}

// Order matters: the peer belongs to the host and _connect was built on it, so both go before the
// host is destroyed. It copes with parts that were never made, so it may be called repeatedly or
// after a half-finished open.
void NetworkClient::CloseTransport() {
  _outgoing.Clear();
  // A reset drops the peer without telling the other side. Whoever wants a goodbye must send it
  // before calling this.
  if (_peer) enet_peer_reset(_peer);
  _peer = nullptr;
  _connect.reset();
  _fragments.reset();
  if (_enetHost) enet_host_destroy(_enetHost);
  _enetHost = nullptr;
}

// Ends the connection in one of three ways. Offline it clears the room and queues the callback;
// while connecting it drops the attempt at once; otherwise it asks the server politely and waits
// for ENet's disconnect event. Service ends that wait when the grace time is over.
void NetworkClient::Disconnect() {
  _rejoinAfterConnect = false;
  if (_offline) {
    if (InRoom()) ClearRoom();
    _state = NetworkClientState::Disconnected;
    Queue([this] { Disconnected.Invoke(DisconnectCause::DisconnectByClientLogic); });
    return;
  }
  if (!_peer || _state == NetworkClientState::Disconnected) return;
  // Makes Service report the coming disconnect event as the client's own wish, whatever reason the
  // event carries.
  _disconnectRequested = true;
  if (_state == NetworkClientState::Connecting) {
    OnTransportLost(DisconnectCause::DisconnectByClientLogic);
    return;
  }
  _state = NetworkClientState::Disconnecting;
  _outgoing.Clear();
  enet_peer_disconnect(_peer, 0);
  _disconnectDeadline = Now() + kDisconnectGraceSeconds;
}

// The single way to the Disconnected state for a started connection that ends. Networked objects
// are destroyed here at once, while the Disconnected callback waits in the queue, so listeners
// find the room already empty. _address and _lastRoomName stay for ReconnectAndRejoin.
void NetworkClient::OnTransportLost(DisconnectCause cause) {
  CloseTransport();
  ClearRoom();
  _roomList.clear();
  _state = NetworkClientState::Disconnected;
  Log::Info(fmt::format("net: disconnected ({})", DisconnectCauseName(cause)));
  Queue([this, cause] { Disconnected.Invoke(cause); });
}

void NetworkClient::SetOfflineMode(bool offline) {
  if (offline == _offline) return;
  if (offline && _state != NetworkClientState::Disconnected) {
    Log::Warning("net: offline mode needs a disconnected client; disconnecting");
    _disconnectRequested = true;
    CloseTransport();
    ClearRoom();
  }
  if (!offline && InRoom()) ClearRoom();
  _offline = offline;
  if (offline) {
    // Offline mode starts in the state a Welcome would lead to, so JoinLobby and CreateRoom pass
    // the same state checks as online.
    _state = NetworkClientState::ConnectedToMaster;
    Queue([this] { ConnectedToMaster.Invoke(); });
  } else {
    _state = NetworkClientState::Disconnected;
  }
}

// --- frame dispatch ---

void NetworkClient::Dispatch() {
  // Only the transport depends on a host. The queue below also runs without one, which is how
  // offline events and failed connects reach their listeners.
  if (_enetHost) {
    try {
      Service();
    } catch (const std::exception& e) {
      Log::Exception(e);
      // After an exception the connection is in an unknown condition, so it is given up as a whole
      // rather than serviced again next frame.
      OnTransportLost(DisconnectCause::Exception);
    } catch (...) {
      Log::UnknownException("the network service");
      OnTransportLost(DisconnectCause::Exception);
    }
  }
  // The queue is moved out first because a callback may queue more. Those entries go into the
  // emptied _queue and run next frame, so the loop's container does not change under it and
  // callbacks that queue each other cannot hold up a frame.
  auto callbacks = std::move(_queue);
  _queue.clear();
  for (auto& callback : callbacks) {
    // One catch per callback, so a listener that throws does not cost the others their event.
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::UnknownException("a queued network callback");
    }
  }
}

// One frame of network work: drain the events, advance the handshake, check the deadlines and
// time-outs, collect view updates, then flush. Each step that loses the transport returns at once,
// because the host and peer are gone after it.
void NetworkClient::Service() {
  ENetEvent event;
  // A wait of 0 makes this a poll that does not block the frame. The host is tested on each pass
  // because code run by a message, such as an rpc, can close the transport.
  while (_enetHost && enet_host_service(_enetHost, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const auto ms = static_cast<enet_uint32>(_settings.DisconnectTimeoutMs);
        enet_peer_timeout(_peer, 0, ms, ms);
        // Hello is the first message on a new connection. The state stays Connecting until the
        // server answers with Welcome, so the connect deadline covers this exchange too.
        MessageWriter hello(MessageType::Hello, 3);
        hello.String(_nickName.substr(0, kMaxNameLength)).String(_settings.AppVersion).String(_rejoinToken);
        Send(hello);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        // The checks run from most to least certain: the client's own request, then a reason sent
        // by the server, then a failure while still connecting. With none of these, a data value
        // of 0 counts as a time-out.
        DisconnectCause cause = DisconnectCause::ClientTimeout;
        if (_disconnectRequested) cause = DisconnectCause::DisconnectByClientLogic;
        else if (event.data != 0) cause = CauseFromServerReason(event.data);
        else if (_state == NetworkClientState::Connecting) cause = DisconnectCause::ExceptionOnConnect;
        OnTransportLost(cause);
        return;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        OnReceive(event.packet->data, event.packet->dataLength);
        // ENet hands a received packet over to the caller, so it is released here once OnReceive
        // has finished with its bytes.
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  if (!_enetHost) return;
  if (_state == NetworkClientState::Connecting && _connect) {
    const auto step = _connect->Update();
    // Read again after every update, so that _peer follows the peer the handshake holds now.
    _peer = _connect->Peer();
    if (step == ChallengedConnect::State::VersionRefused) {
      Log::Error(fmt::format("net: {} speaks another protocol version", _address));
      OnTransportLost(DisconnectCause::InvalidAuthentication);
      return;
    }
    if (step == ChallengedConnect::State::Failed) {
      OnTransportLost(DisconnectCause::Exception);
      return;
    }
  }
  const double now = Now();
  if (_state == NetworkClientState::Connecting && now > _connectDeadline) {
    if (_settings.StartEmbeddedServer && IsLoopbackHost(_host) && !_triedEmbedded) {
      // Nothing answers on this machine: serve the rooms from this process.
      _triedEmbedded = true;
      ServerOptions options;
      options.bindAddress = _host == "localhost" ? "127.0.0.1" : _host;
      options.port = _port;
      options.sendRate = _settings.SendRate;
      auto server = std::make_unique<EmbeddedServer>();
      if (server->Start(options)) {
        Log::Info(fmt::format("net: started the embedded server on {}", _address));
        _embedded = std::move(server);
        // The second attempt reaches the server just started. It sets a new deadline from the full
        // connect time-out, since the probe is over.
        OpenTransport();
        return;
      }
      if (server->PortTaken()) {
        // Another game here found nothing answering too and took the port first: join the
        // server it runs. ENet repeats the connect until the connect time-out.
        Log::Info(fmt::format("net: the port of {} is taken; connecting to the server there", _address));
        OpenTransport();
        return;
      }
    }
    Log::Warning(fmt::format("net: no answer from {}", _address));
    OnTransportLost(DisconnectCause::ExceptionOnConnect);
    return;
  }
  // The server did not confirm in time. The client asked for this end, so the cause is the same as
  // for a confirmed disconnect.
  if (_state == NetworkClientState::Disconnecting && now > _disconnectDeadline) {
    OnTransportLost(DisconnectCause::DisconnectByClientLogic);
    return;
  }
  // Checked only after the Welcome; an attempt still connecting has its own deadline.
  if (_state != NetworkClientState::Connecting && _peer && OutlivedKeepAlive()) {
    Log::Warning(fmt::format("net: the app stayed in the background past the keep-alive ({} s)",
                             _settings.KeepAliveInBackgroundS));
    OnTransportLost(DisconnectCause::ClientTimeout);
    return;
  }
  if (_state != NetworkClientState::Connecting && _peer &&
      HasGoneSilent(*_peer, static_cast<std::uint32_t>(_settings.DisconnectTimeoutMs))) {
    OnTransportLost(DisconnectCause::ClientTimeout);
    return;
  }
  if (_state == NetworkClientState::InRoom && Time::UnscaledTime() >= _nextViewUpdate) {
    // A rate of 10 spaces the updates 0.1 s apart. The lower bound of 1 keeps a zero or negative
    // setting from dividing by zero or giving a negative step.
    _nextViewUpdate = Time::UnscaledTime() + 1.0 / std::max(1, _settings.SerializationRate);
    SendViewUpdates();
  }
  // Comes last, so view updates collected just above can leave in the same frame if a send tick is
  // due.
  FlushOutgoing();
}

void NetworkClient::Send(const MessageWriter& message, bool reliable) {
  // Nothing asked for after a disconnect may leave: the queue was dropped with it.
  if (!_peer || _state == NetworkClientState::Disconnecting || _state == NetworkClientState::Disconnected) return;
  _outgoing.Push(reinterpret_cast<const std::uint8_t*>(message.Data()), message.Size(), reliable);
}

void NetworkClient::FlushOutgoing() {
  // Until the handshake connects the peer ENet refuses packets: keep them for a later tick.
  if (!_peer || _peer->state != ENET_PEER_STATE_CONNECTED) return;
  // Messages leave in batches on the send rate, not at the moment of Send. Reliable ones get their
  // own channel, so a resend there does not hold up the unreliable ones.
  const bool ticked = _outgoing.FlushIfDue(Time::UnscaledTime(), _settings.SendRate, [this](const auto& message) {
    const bool reliable = message.reliable;
    ENetPacket* packet = enet_packet_create(message.bytes.data(), message.bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet || enet_peer_send(_peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0) {
      Log::Error(fmt::format("net: could not send a message of {} bytes to {}", message.bytes.size(), _address));
      // ENet takes over the packet only when the send succeeds; after a failure it still belongs
      // to this code.
      if (packet) enet_packet_destroy(packet);
    }
  });
  // Pushes the batch onto the wire now instead of leaving it for the next frame's service call.
  if (ticked) enet_host_flush(_enetHost);
}

std::uint64_t NetworkClient::SentBytes() const { return _enetHost ? _enetHost->totalSentData : 0; }
std::uint64_t NetworkClient::ReceivedBytes() const { return _enetHost ? _enetHost->totalReceivedData : 0; }

// --- messages from the server ---

void NetworkClient::OnReceive(const std::uint8_t* data, std::size_t size) {
  // A packet is either a whole message or one fragment of a larger one. Fragments collect in
  // _fragments until the last piece completes the message, and both routes end in Handle. Broken
  // input is logged and dropped, and the connection stays up.
  MessageReader message;
  std::string error;
  if (IsFragment(data, size)) {
    const auto result = _fragments->Add(data, size, error);
    if (result == FragmentJoiner::Result::Broken) {
      Log::Error(fmt::format("net: dropped a broken message from the server: {}", error));
      return;
    }
    if (result == FragmentJoiner::Result::Incomplete) return;
    const auto& joined = _fragments->Message();
    // A message that parses but has a type only clients send leaves the error text empty, which is
    // why the log falls back to "client type".
    if (!message.Parse(joined.data(), joined.size(), error, kMaxMessageBytes) || !IsServerMessage(message.Type())) {
      Log::Error(fmt::format("net: dropped a malformed message of fragments from the server: {}",
                             error.empty() ? "client type" : error));
      return;
    }
    Handle(message);
    return;
  }
  if (!message.Parse(data, size, error) || !IsServerMessage(message.Type())) {
    Log::Error(
        fmt::format("net: dropped a malformed message from the server: {}", error.empty() ? "client type" : error));
    return;
  }
  Handle(message);
}

// Applies one server message. Room data and networked objects change here at once, while events go
// to the queue and run after the packets are drained. Listeners therefore get copies, since the
// room may have changed again by then.
void NetworkClient::Handle(const MessageReader& m) {
  auto malformed = [&m] {
    Log::Error(fmt::format("net: dropped a malformed {} from the server", MessageTypeName(m.Type())));
  };
  switch (m.Type()) {
    case MessageType::Welcome:
      // The state must move first: SendConnectionSettings does nothing while Connecting, and
      // RejoinRoom refuses unless the client is ConnectedToMaster or InLobby.
      _state = NetworkClientState::ConnectedToMaster;
      SendConnectionSettings();
      Log::Info(fmt::format("net: connected to {}", _address));
      Queue([this] { Connected.Invoke(); });
      Queue([this] { ConnectedToMaster.Invoke(); });
      if (_rejoinAfterConnect) {
        _rejoinAfterConnect = false;
        RejoinRoom(_lastRoomName);
      }
      break;
    case MessageType::JoinedLobby:
      if (_state == NetworkClientState::JoiningLobby) _state = NetworkClientState::InLobby;
      Queue([this] { JoinedLobby.Invoke(); });
      break;
    case MessageType::RoomList:
      if (!ReadRoomListPage(m)) return malformed();
      break;
    case MessageType::RoomCreated: Queue([this] { CreatedRoom.Invoke(); }); break;
    case MessageType::JoinedRoom:
      if (!ReadSnapshot(m)) return malformed();
      // The snapshot has already built the room's objects and run its buffered calls, so they come
      // before the JoinedRoom event.
      Queue([this] { JoinedRoom.Invoke(); });
      break;
    case MessageType::OperationFailed: {
      int operation = 0;
      std::int64_t codeValue = 0;
      std::string text;
      ErrorCode code{};
      if (!ReadInt(m.Field(0), operation) || !ReadInt(m.Field(1), codeValue) || !TryParseErrorCode(codeValue, code) ||
          !ReadString(m.Field(2), text, kMaxStringBytes))
        return malformed();
      // A refusal puts the client back where it asked from, so a player who was in the lobby is
      // still there and can try again.
      if (_state == NetworkClientState::Joining) _state = _stateBeforeJoin;
      Log::Warning(fmt::format("net: {} refused: {}", MessageTypeName(static_cast<MessageType>(operation)), text));
      // Failures of a create have their own event; other refused operations are reported as a
      // failed join.
      if (static_cast<MessageType>(operation) == MessageType::CreateRoom)
        Queue([this, code, text] { CreateRoomFailed.Invoke(code, text); });
      else Queue([this, code, text] { JoinRoomFailed.Invoke(code, text); });
      break;
    }
    case MessageType::LeftRoom:
      ClearRoom();
      _state = NetworkClientState::ConnectedToMaster;
      Queue([this] { LeftRoom.Invoke(); });
      break;
    case MessageType::PlayerJoined: {
      NetworkPlayer player;
      bool rejoined = false;
      if (!ReadInt(m.Field(0), player.ActorNumber) || !ReadString(m.Field(1), player.NickName, kMaxNameLength) ||
          !ReadTable(m.Field(2), player.CustomProperties) || !ReadBool(m.Field(3), rejoined))
        return malformed();
      if (!InRoom()) return;
      _room.Players[player.ActorNumber] = player;
      Queue([this, player] { PlayerEntered.Invoke(player); });
      break;
    }
    case MessageType::PlayerLeft: {
      int actor = 0;
      bool inactive = false;
      if (!ReadInt(m.Field(0), actor) || !ReadBool(m.Field(1), inactive)) return malformed();
      auto it = _room.Players.find(actor);
      if (!InRoom() || it == _room.Players.end()) return;
      // Copied before the erase below, which destroys the entry the event still has to describe.
      NetworkPlayer player = it->second;
      player.IsInactive = inactive;
      // An inactive player keeps the entry, marked as such, since that player may come back. A
      // real leave removes it.
      if (inactive) it->second.IsInactive = true;
      else _room.Players.erase(it);
      Queue([this, player] { PlayerLeft.Invoke(player); });
      break;
    }
    case MessageType::PropertiesChanged: {
      int actor = 0, sender = 0;
      PropertyTable changes;
      if (!ReadInt(m.Field(0), actor) || !ReadTable(m.Field(1), changes) || !ReadInt(m.Field(2), sender))
        return malformed();
      if (!InRoom()) return;
      // Actor 0 stands for the room itself, matching the 0 that SetRoomProperties sends. Other
      // numbers name a player, and changes for an unknown one are ignored.
      if (actor == 0) {
        MergeProperties(_room.CustomProperties, changes);
        Queue([this, changes] { RoomPropertiesUpdated.Invoke(changes); });
      } else if (auto it = _room.Players.find(actor); it != _room.Players.end()) {
        MergeProperties(it->second.CustomProperties, changes);
        NetworkPlayer player = it->second;
        Queue([this, player, changes] { PlayerPropertiesUpdated.Invoke(player, changes); });
      }
      break;
    }
    case MessageType::MasterChanged: {
      int actor = 0;
      if (!ReadInt(m.Field(0), actor)) return malformed();
      if (!InRoom()) return;
      // The new master is stored even if that player is not in the table; in that case no event is
      // raised.
      _room.MasterClientId = actor;
      if (const NetworkPlayer* player = _room.FindPlayer(actor)) {
        NetworkPlayer copy = *player;
        Queue([this, copy] { MasterClientSwitched.Invoke(copy); });
      }
      break;
    }
    case MessageType::RpcEvent: {
      int sender = 0, viewId = 0;
      std::string method;
      PropertyArray arguments;
      if (!ReadInt(m.Field(0), sender) || !ReadInt(m.Field(1), viewId) ||
          !ReadString(m.Field(2), method, kMaxMethodNameLength) || !ReadArray(m.Field(3), arguments))
        return malformed();
      if (InRoom()) RunRpc(sender, viewId, method, arguments);
      break;
    }
    case MessageType::InstantiateEvent: {
      int owner = 0, viewId = 0;
      std::string path;
      Vector3 position;
      Quaternion rotation;
      PropertyArray data;
      if (!ReadInt(m.Field(0), owner) || !ReadInt(m.Field(1), viewId) ||
          !ReadString(m.Field(2), path, kMaxPathLength) || !ReadPose(m.Field(3), m.Field(4), position, rotation) ||
          !ReadArray(m.Field(5), data))
        return malformed();
      if (InRoom()) MakeObject(viewId, owner, path, position, rotation);
      break;
    }
    case MessageType::DestroyEvent: {
      int viewId = 0;
      if (!ReadInt(m.Field(0), viewId)) return malformed();
      RemoveView(viewId);
      break;
    }
    case MessageType::ViewUpdateEvents: {
      const msgpack::object& list = m.Field(0);
      // The list is flat, with a view id followed by its bytes, so an odd length cannot be right.
      // Three views make six entries.
      if (list.type != msgpack::type::ARRAY || list.via.array.size % 2 != 0) return malformed();
      for (std::uint32_t i = 0; i < list.via.array.size; i += 2) {
        int viewId = 0;
        const msgpack::object& bytes = list.via.array.ptr[i + 1];
        if (!ReadInt(list.via.array.ptr[i], viewId) || bytes.type != msgpack::type::BIN) return malformed();
        NetworkView* view = FindView(viewId);
        // An update may name a view this client does not hold, which is skipped. The client's own
        // views are skipped too, because their state is decided here and an echo would set it
        // back.
        if (!view || view->IsMine()) continue;
        ViewStream stream(reinterpret_cast<const std::uint8_t*>(bytes.via.bin.ptr), bytes.via.bin.size);
        view->Serialize(stream);
      }
      break;
    }
    default: malformed(); break;
  }
}

// Collects a room list sent in pages and publishes it when the last one is in, so listeners do not
// see half a list. False means malformed; a page that is merely out of step returns true and is
// ignored.
bool NetworkClient::ReadRoomListPage(const MessageReader& m) {
  int number = 0, page = 0, pageCount = 0;
  const msgpack::object& list = m.Field(3);
  if (m.FieldCount() != 4 || !ReadInt(m.Field(0), number) || !ReadInt(m.Field(1), page) ||
      !ReadInt(m.Field(2), pageCount) || list.type != msgpack::type::ARRAY || pageCount < 1 || page >= pageCount)
    return false;
  // Page 0 starts a new list and throws away an unfinished one. If page 2 follows page 0, the
  // expected page is still 1, so the rest is ignored and _roomList keeps its old content until
  // another page 0 starts over.
  if (page == 0) _roomListPages.clear(), _roomListNumber = number, _roomListNextPage = 0;
  // Pages come in order on the reliable channel; a gap means a list to wait out.
  if (number != _roomListNumber || page != _roomListNextPage) return true;
  for (std::uint32_t i = 0; i < list.via.array.size; ++i) {
    const msgpack::object& o = list.via.array.ptr[i];
    RoomInfo info;
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 5 ||
        !ReadString(o.via.array.ptr[0], info.Name, kMaxNameLength) || !ReadInt(o.via.array.ptr[1], info.PlayerCount) ||
        !ReadInt(o.via.array.ptr[2], info.MaxPlayers) || !ReadBool(o.via.array.ptr[3], info.IsOpen) ||
        !ReadTable(o.via.array.ptr[4], info.CustomProperties))
      return false;
    _roomListPages.push_back(std::move(info));
  }
  // With three pages the counter reaches 3 after page 2, which is no longer below pageCount, so
  // the list is published.
  if (++_roomListNextPage < pageCount) return true;
  _roomList = std::move(_roomListPages);
  _roomListPages.clear();
  Queue([this, rooms = _roomList] { RoomListUpdated.Invoke(rooms); });
  return true;
}

// Reads the complete room state that answers a create, join or rejoin. Everything is parsed into
// locals first, and only then replaces the current room, so a malformed snapshot leaves the
// client's room untouched.
bool NetworkClient::ReadSnapshot(const MessageReader& m) {
  NetworkRoom room;
  int ownActor = 0;
  if (m.FieldCount() != 13 || !ReadString(m.Field(0), room.Name, kMaxNameLength) ||
      !ReadTable(m.Field(1), room.CustomProperties) || !ReadInt(m.Field(2), room.MaxPlayers) ||
      !ReadBool(m.Field(3), room.IsOpen) || !ReadBool(m.Field(4), room.IsVisible) ||
      !ReadInt(m.Field(5), room.MasterClientId) || !ReadInt(m.Field(6), ownActor) ||
      !ReadInt(m.Field(7), room.PlayerTtl) || !ReadInt(m.Field(8), room.EmptyRoomTtl))
    return false;
  const msgpack::object& listed = m.Field(9);
  const msgpack::object& players = m.Field(10);
  const msgpack::object& views = m.Field(11);
  const msgpack::object& calls = m.Field(12);
  if (listed.type != msgpack::type::ARRAY || players.type != msgpack::type::ARRAY ||
      views.type != msgpack::type::ARRAY || calls.type != msgpack::type::ARRAY)
    return false;
  for (std::uint32_t i = 0; i < listed.via.array.size; ++i) {
    std::string name;
    if (!ReadString(listed.via.array.ptr[i], name, kMaxNameLength)) return false;
    room.PropertiesListedInLobby.push_back(name);
  }
  for (std::uint32_t i = 0; i < players.via.array.size; ++i) {
    NetworkPlayer player;
    if (!ReadPlayer(players.via.array.ptr[i], player)) return false;
    // The players carry no local flag of their own; it follows from comparing each one with the
    // actor number given to this client.
    player.IsLocal = player.ActorNumber == ownActor;
    room.Players[player.ActorNumber] = player;
  }
  // Objects first, then the buffered calls that target them.
  struct ViewRecord {
    int owner, viewId;
    std::string path;
    Vector3 p;
    Quaternion q;
  };
  std::vector<ViewRecord> records;
  for (std::uint32_t i = 0; i < views.via.array.size; ++i) {
    const msgpack::object& o = views.via.array.ptr[i];
    ViewRecord r;
    PropertyArray data;
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 6 || !ReadInt(o.via.array.ptr[0], r.owner) ||
        !ReadInt(o.via.array.ptr[1], r.viewId) || !ReadString(o.via.array.ptr[2], r.path, kMaxPathLength) ||
        !ReadPose(o.via.array.ptr[3], o.via.array.ptr[4], r.p, r.q) || !ReadArray(o.via.array.ptr[5], data))
      return false;
    records.push_back(std::move(r));
  }
  // A call kept by the server for players who join later. It holds what RunRpc needs to repeat it.
  struct CallRecord {
    int sender, viewId;
    std::string method;
    PropertyArray arguments;
  };
  std::vector<CallRecord> buffered;
  for (std::uint32_t i = 0; i < calls.via.array.size; ++i) {
    const msgpack::object& o = calls.via.array.ptr[i];
    CallRecord c;
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 4 || !ReadInt(o.via.array.ptr[0], c.sender) ||
        !ReadInt(o.via.array.ptr[1], c.viewId) || !ReadString(o.via.array.ptr[2], c.method, kMaxMethodNameLength) ||
        !ReadArray(o.via.array.ptr[3], c.arguments))
      return false;
    buffered.push_back(std::move(c));
  }
  // Removes objects of an earlier room and also resets _localActor, so it has to come before the
  // new values are stored.
  ClearRoom();
  _room = std::move(room);
  // Must be set before the objects are made, because MakeObject compares the owner with it to tell
  // this player's objects from the others'.
  _localActor = ownActor;
  _lastRoomName = _room.Name;
  _nextViewNumber = 1;
  _state = NetworkClientState::InRoom;
  // A rejoining player's own objects come back with the snapshot; new ids continue after them.
  for (const auto& r : records) {
    MakeObject(r.viewId, r.owner, r.path, r.p, r.q);
    // The remainder is the object's number within its owner's ids. If the highest of the player's
    // own numbers is 7, the next object gets 8, so a returning object and a new one do not share
    // an id.
    if (r.owner == _localActor) _nextViewNumber = std::max(_nextViewNumber, r.viewId % kViewIdsPerActor + 1);
  }
  for (const auto& c : buffered) RunRpc(c.sender, c.viewId, c.method, c.arguments);
  return true;
}

// --- requests ---

bool NetworkClient::JoinLobby() {
  if (_state != NetworkClientState::ConnectedToMaster) {
    Log::Warning(fmt::format("net: join lobby ignored while {}", NetworkClientStateName(_state)));
    return false;
  }
  if (_offline) {
    _state = NetworkClientState::InLobby;
    Queue([this] { JoinedLobby.Invoke(); });
    return true;
  }
  // The client stays in JoiningLobby until the server's JoinedLobby message moves it to InLobby.
  _state = NetworkClientState::JoiningLobby;
  Send(MessageWriter(MessageType::JoinLobby, 0));
  return true;
}

bool NetworkClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  if (_state != NetworkClientState::ConnectedToMaster && _state != NetworkClientState::InLobby) {
    Log::Warning(fmt::format("net: create room ignored while {}", NetworkClientStateName(_state)));
    return false;
  }
  if (_offline) {
    EnterOfflineRoom(name, options);
    return true;
  }
  // A copy, because the password is taken out of the properties below and the caller's options
  // must stay as they are.
  RoomOptions sent = options;
  // The password goes to the server to be hashed, never into the room's properties.
  if (auto it = sent.CustomRoomProperties.find(kPasswordProperty); it != sent.CustomRoomProperties.end()) {
    std::string fromProperty;
    // An explicit password wins over one given as a property. The property is removed in either
    // case, also when it holds no string.
    if (sent.Password.empty() && it->second.TryGetString(fromProperty)) sent.Password = fromProperty;
    sent.CustomRoomProperties.erase(it);
  }
  // A name that is too long is refused, not cut, so the room cannot come into being under a name
  // the caller did not choose.
  if (name.size() > kMaxNameLength || sent.Password.size() > kMaxPasswordLength) {
    Log::Error("net: room name or password too long");
    Queue([this] {
      CreateRoomFailed.Invoke(ErrorCode::InvalidArguments, ErrorCodeMessage(ErrorCode::InvalidArguments));
    });
    return false;
  }
  PropertyArray listed;
  for (const auto& n : sent.CustomRoomPropertiesForLobby) listed.emplace_back(n);
  PropertyTable table{{"maxPlayers", sent.MaxPlayers},
                      {"isVisible", sent.IsVisible},
                      {"isOpen", sent.IsOpen},
                      {"playerTtl", sent.PlayerTtl},
                      {"emptyRoomTtl", sent.EmptyRoomTtl},
                      {"customProperties", sent.CustomRoomProperties},
                      {"lobbyProperties", listed}};
  MessageWriter w(MessageType::CreateRoom, 4);
  w.String(name).Table(table).String(sent.Password).Table(_localProperties);
  Send(w);
  // Remembered so that an OperationFailed can restore it. It must be saved before the state
  // becomes Joining.
  _stateBeforeJoin = _state;
  _state = NetworkClientState::Joining;
  return true;
}

bool NetworkClient::JoinRoom(const std::string& name, const std::string& password) {
  if (_state != NetworkClientState::ConnectedToMaster && _state != NetworkClientState::InLobby) {
    Log::Warning(fmt::format("net: join room ignored while {}", NetworkClientStateName(_state)));
    return false;
  }
  if (_offline) {
    // Offline there are no rooms to find, so the answer is a queued failure like the one a server
    // would cause.
    Queue([this] { JoinRoomFailed.Invoke(ErrorCode::RoomNotFound, ErrorCodeMessage(ErrorCode::RoomNotFound)); });
    return false;
  }
  // The fields are name, password, rejoin flag and player properties. RejoinRoom sends the same
  // message with the flag set to true, so the two must keep the same order.
  MessageWriter w(MessageType::JoinRoom, 4);
  w.String(name.substr(0, kMaxNameLength))
      .String(password.substr(0, kMaxPasswordLength))
      .Bool(false)
      .Table(_localProperties);
  Send(w);
  _stateBeforeJoin = _state;
  _state = NetworkClientState::Joining;
  return true;
}

// Asks for a place the player held before. Handle calls it after a reconnect, and it refuses
// silently when offline or in an unsuitable state.
bool NetworkClient::RejoinRoom(const std::string& name) {
  if (_offline || (_state != NetworkClientState::ConnectedToMaster && _state != NetworkClientState::InLobby))
    return false;
  MessageWriter w(MessageType::JoinRoom, 4);
  w.String(name.substr(0, kMaxNameLength)).String("").Bool(true).Table(_localProperties);
  Send(w);
  _stateBeforeJoin = _state;
  _state = NetworkClientState::Joining;
  return true;
}

bool NetworkClient::JoinRandomRoom() {
  if (_state != NetworkClientState::ConnectedToMaster && _state != NetworkClientState::InLobby) return false;
  if (_offline) {
    Queue([this] {
      JoinRoomFailed.Invoke(ErrorCode::NoRandomMatchFound, ErrorCodeMessage(ErrorCode::NoRandomMatchFound));
    });
    return false;
  }
  MessageWriter w(MessageType::JoinRandomRoom, 1);
  w.Table(_localProperties);
  Send(w);
  _stateBeforeJoin = _state;
  _state = NetworkClientState::Joining;
  return true;
}

bool NetworkClient::LeaveRoom(bool becomeInactive) {
  if (!InRoom()) return false;
  if (_offline || _room.IsOffline) {
    ClearRoom();
    _state = NetworkClientState::ConnectedToMaster;
    Queue([this] { LeftRoom.Invoke(); });
    return true;
  }
  MessageWriter w(MessageType::LeaveRoom, 1);
  w.Bool(becomeInactive);
  Send(w);
  // A final leave forgets the room, so ReconnectAndRejoin has nothing to return to. An inactive
  // leave keeps the name for coming back.
  if (!becomeInactive) _lastRoomName.clear();
  // The room and its objects stay until the server's LeftRoom message arrives; the offline branch
  // above clears them at once.
  _state = NetworkClientState::Leaving;
  return true;
}

// Builds locally what a snapshot would bring: a room whose one player is actor 1 and also its
// master. ClearRoom comes first because it resets _localActor.
void NetworkClient::EnterOfflineRoom(const std::string& name, const RoomOptions& options) {
  ClearRoom();
  _room = NetworkRoom{};
  _room.Name = name;
  _room.IsOffline = true;
  _room.CustomProperties = options.CustomRoomProperties;
  // The password property is left out here as well, so room properties look the same as online.
  _room.CustomProperties.erase(kPasswordProperty);
  _room.PropertiesListedInLobby = options.CustomRoomPropertiesForLobby;
  _room.MaxPlayers = options.MaxPlayers;
  _room.IsOpen = options.IsOpen;
  _room.IsVisible = options.IsVisible;
  _room.PlayerTtl = options.PlayerTtl;
  _room.EmptyRoomTtl = options.EmptyRoomTtl;
  _localActor = 1;
  _room.MasterClientId = 1;
  _room.Players[1] = NetworkPlayer{1, _nickName, _localProperties, true, false};
  _nextViewNumber = 1;
  _lastRoomName = name;
  _state = NetworkClientState::InRoom;
  Queue([this] { CreatedRoom.Invoke(); });
  Queue([this] { JoinedRoom.Invoke(); });
}

void NetworkClient::ClearRoom() {
  // Leaving a room takes every networked object with it.
  auto views = std::move(_views);
  // The map is moved out and emptied before the objects are destroyed. A ForgetView that comes in
  // meanwhile finds no entry and sends no Destroy message for an object that goes with the room.
  _views.clear();
  for (auto& [id, view] : views) {
    if (!view) continue;
    view->Detach();
    Object::Destroy(view->GetGameObject());
  }
  _room = NetworkRoom{};
  _localActor = 0;
}

// Only the current master may hand the role over, and only to an active player in the room.
// Online, true means the request was queued; the stored master changes when MasterChanged arrives.
// Offline the only valid target is the player who already has the role.
bool NetworkClient::SetMasterClient(int actor) {
  if (!IsMasterClient()) return false;
  const NetworkPlayer* player = _room.FindPlayer(actor);
  if (!player || player->IsInactive) return false;
  if (_room.IsOffline) return actor == _localActor;
  MessageWriter w(MessageType::SetMasterClient, 1);
  w.Int(actor);
  Send(w);
  return true;
}

bool NetworkClient::SetLocalPlayerProperties(const PropertyTable& changes) {
  // Merged even outside a room, because create, join and rejoin send _localProperties along.
  MergeProperties(_localProperties, changes);
  if (!InRoom()) return true;
  if (_room.IsOffline) {
    NetworkPlayer& me = _room.Players[_localActor];
    MergeProperties(me.CustomProperties, changes);
    NetworkPlayer copy = me;
    Queue([this, copy, changes] { PlayerPropertiesUpdated.Invoke(copy, changes); });
    return true;
  }
  // The player's entry in the room is not touched here; it changes when the server sends
  // PropertiesChanged.
  MessageWriter w(MessageType::SetProperties, 2);
  w.Int(_localActor).Table(changes);
  Send(w);
  return true;
}

bool NetworkClient::SetRoomProperties(const PropertyTable& changes) {
  if (!InRoom()) return false;
  PropertyTable allowed = changes;
  // The password is dropped with a warning and the remaining changes still go through.
  if (allowed.erase(kPasswordProperty)) Log::Warning("net: the room password is set only when the room is made");
  if (_room.IsOffline) {
    MergeProperties(_room.CustomProperties, allowed);
    Queue([this, allowed] { RoomPropertiesUpdated.Invoke(allowed); });
    return true;
  }
  MessageWriter w(MessageType::SetProperties, 2);
  w.Int(0).Table(allowed);
  Send(w);
  return true;
}

// --- networked objects ---

GameObject* NetworkClient::Instantiate(const std::string& resourcePath, Vector3 position, Quaternion rotation,
                                       PropertyArray data) {
  if (!InRoom()) {
    Log::Error("net: instantiate " + resourcePath + " outside a room");
    return nullptr;
  }
  // Number 0 is not used and numbers are not handed out again within a room, so a player can make
  // at most kViewIdsPerActor - 1 objects, destroyed ones included.
  if (_nextViewNumber >= kViewIdsPerActor) {
    Log::Error("net: no view id left for " + resourcePath);
    return nullptr;
  }
  // Each actor has its own block of ids, so clients can number objects without asking the server.
  // If kViewIdsPerActor were 1000, actor 3's first object would be 3001. Block 0 is left for scene
  // views.
  const int viewId = _localActor * kViewIdsPerActor + _nextViewNumber++;
  NetworkView* view = MakeObject(viewId, _localActor, resourcePath, position, rotation);
  if (!view) return nullptr;
  // Announced only after the local object exists, so a missing template does not make the others
  // create something this client lacks.
  if (!_room.IsOffline) {
    MessageWriter w(MessageType::Instantiate, 5);
    w.Int(viewId).String(resourcePath);
    WritePose(w, position, rotation);
    w.Array(data);
    Send(w);
  }
  return view->GetGameObject();
}

NetworkView* NetworkClient::MakeObject(int viewId, int owner, const std::string& path, Vector3 position,
                                       Quaternion rotation) {
  // An id already in the map returns its view, so a repeated event does not make a second object.
  if (_views.count(viewId)) return _views[viewId].Get();
  GameObject* object = nullptr;
  try {
    // A hook replaces the resource lookup completely: if it returns null, no template is tried
    // after it. Exceptions from either way end up as a missing object, which is logged below.
    if (_instantiateHook) {
      object = _instantiateHook(path, position, rotation);
    } else if (auto original = Resources::Load<GameObjectTemplate>(path)) {
      object = Engine::Instantiate(*original, position, rotation);
    }
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException("the instantiate hook of \"" + path + "\"");
  }
  if (!object) {
    Log::Error("net: no template for \"" + path + "\"");
    return nullptr;
  }
  // Set once more because a hook may have ignored the pose it was given.
  object->GetTransform()->SetPositionAndRotation(position, rotation);
  // Another player's object belongs to the room, not to the scene this client shows: it
  // survives this client's own scene loads (a join loads the level after the room's objects
  // came) and goes when its owner destroys it or this client leaves the room.
  if (owner != _localActor && !object->GetTransform()->Parent()) Object::DontDestroyOnLoad(object);
  NetworkView* view = object->GetComponent<NetworkView>();
  // A template may bring its own NetworkView, which is then reused; otherwise one is added, so
  // every networked object has a view to set up.
  if (!view) view = object->AddComponent<NetworkView>();
  view->Setup(this, viewId, owner, path);
  _views[viewId] = view;
  return view;
}

bool NetworkClient::Destroy(NetworkView* view) {
  if (!view || view->Client() != this || !view->IsMine()) {
    Log::Error("net: only the owner destroys a networked object");
    return false;
  }
  // Read before RemoveView, which detaches the view and destroys its object.
  const int viewId = view->ViewId();
  if (!_room.IsOffline) {
    MessageWriter w(MessageType::Destroy, 1);
    w.Int(viewId);
    Send(w);
  }
  RemoveView(viewId);
  return true;
}

// Drops a view from the map without destroying its object, the counterpart to RemoveView. If the
// object was this player's own, the room is told, so the others remove theirs as well.
void NetworkClient::ForgetView(int viewId) {
  auto it = _views.find(viewId);
  if (it == _views.end()) return;
  _views.erase(it);
  // Division gives the owner back from the id: with blocks of 1000, 3007 belongs to actor 3. Scene
  // views give 0, which would match a client outside a room, so actor 0 is excluded.
  const bool ownObject = viewId / kViewIdsPerActor == _localActor && _localActor != 0;
  if (ownObject && InRoom() && !_room.IsOffline) {
    MessageWriter w(MessageType::Destroy, 1);
    w.Int(viewId);
    Send(w);
  }
}

void NetworkClient::RemoveView(int viewId) {
  auto it = _views.find(viewId);
  if (it == _views.end()) return;
  // Holds its own reference, since the erase destroys the one in the map. Erasing before the
  // object goes means a ForgetView for the same id does nothing.
  Ref<NetworkView> view = it->second;
  _views.erase(it);
  if (!view) return;
  view->Detach();
  Object::Destroy(view->GetGameObject());
}

NetworkView* NetworkClient::FindView(int viewId) const {
  auto it = _views.find(viewId);
  return it == _views.end() ? nullptr : it->second.Get();
}

// Scene objects exist on every client without being instantiated, so they get fixed ids below
// kViewIdsPerActor and owner 0. No player's block starts that low, as actor numbers from 1 give
// larger ids.
void NetworkClient::RegisterSceneView(NetworkView* view, int viewId) {
  if (!view || viewId <= 0 || viewId >= kViewIdsPerActor) {
    Log::Error(fmt::format("net: scene view ids are 1 to {}", kViewIdsPerActor - 1));
    return;
  }
  view->Setup(this, viewId, 0, "");
  _views[viewId] = view;
}

bool NetworkClient::SendRpc(NetworkView& view, const std::string& method, RpcTarget target, int targetActor,
                            PropertyArray arguments, bool buffered) {
  if (!InRoom()) {
    Log::Error("net: rpc " + method + " outside a room");
    return false;
  }
  if (method.empty() || method.size() > kMaxMethodNameLength) {
    Log::Error("net: bad rpc method name");
    return false;
  }
  // Whether the call also runs on this client. It then runs at once, without waiting for the
  // server. A MasterClient target counts when this client is the master, a Player target when it
  // names this client.
  const bool runsHere = target == RpcTarget::All || (target == RpcTarget::MasterClient && IsMasterClient()) ||
                        (target == RpcTarget::Player && targetActor == _localActor);
  if (!_room.IsOffline) {
    MessageWriter w(MessageType::Rpc, 6);
    w.Int(view.ViewId()).String(method).Int(static_cast<int>(target)).Int(targetActor).Bool(buffered).Array(arguments);
    Send(w);
  }
  if (runsHere) RunRpc(_localActor, view.ViewId(), method, arguments);
  return true;
}

void NetworkClient::RunRpc(int sender, int viewId, const std::string& method, const PropertyArray& arguments) {
  NetworkView* view = FindView(viewId);
  if (!view) {
    Log::Warning(fmt::format("net: rpc {} for missing view {}", method, viewId));
    return;
  }
  // The view looks the method up by name and returns false if nothing is registered under it. That
  // is logged and dropped, so one unknown call does not disturb the connection.
  if (!view->InvokeRpc(method, arguments, sender))
    Log::Warning(fmt::format("net: rpc {} is not registered on view {}", method, viewId));
}

// Gathers the state of this player's observed views. Views that wrote nothing are left out, so an
// idle object costs no traffic.
void NetworkClient::SendViewUpdates() {
  if (_room.IsOffline) return;
  std::vector<std::pair<int, std::vector<std::uint8_t>>> updates;
  for (const auto& [id, ref] : _views) {
    NetworkView* view = ref.Get();
    if (!view || !view->IsMine() || !view->HasObservers()) continue;
    ViewStream stream;
    view->Serialize(stream);
    if (!stream.Bytes().empty()) updates.emplace_back(id, stream.Bytes());
  }
  // Splits the updates into limited messages: 150 of them leave as 64, 64 and 22. The array header
  // counts ids and byte blocks separately, hence 128, 128 and 44 entries.
  for (std::size_t start = 0; start < updates.size(); start += kMaxUpdatesPerMessage) {
    const std::size_t end = std::min(updates.size(), start + kMaxUpdatesPerMessage);
    MessageWriter w(MessageType::ViewUpdates, 1);
    w.ArrayHeader(static_cast<std::uint32_t>((end - start) * 2));
    for (std::size_t i = start; i < end; ++i)
      w.Int(updates[i].first).Bytes(updates[i].second.data(), updates[i].second.size());
    // Sent unreliably: a lost update is soon replaced by a newer one, and resending old state
    // would only add delay.
    Send(w, false);
  }
}

}  // namespace Engine::Net
