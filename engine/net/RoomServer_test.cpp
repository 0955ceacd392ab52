#include "engine/net/RoomServer.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/ChallengedConnect.h"
#include "engine/net/MessageFragments.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/NetTestSupport.h"

namespace Engine::Net {
namespace {

using Testing::NetTest;

// A bare ENet peer that sends whatever bytes a test gives it, from `from` (any address of
// the loopback network), through the connect challenge.
class RawPeer {
 public:
  RawPeer(std::uint16_t port, std::uint8_t version = kProtocolVersion, const char* from = "127.0.0.1") {
    ENetAddress local{};
    enet_address_set_host_ip(&local, from);
    _host = enet_host_create(&local, 1, kChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    _connect = std::make_unique<ChallengedConnect>(_host, address, version);
  }
  ~RawPeer() {
    _connect.reset();
    enet_host_destroy(_host);
  }

  void Send(const std::string& bytes, std::uint8_t channel = kReliableChannel) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
    enet_peer_send(_connect->Peer(), channel, packet);
    enet_host_flush(_host);
  }
  void Send(const MessageWriter& w, std::uint8_t channel = kReliableChannel) {
    Send(std::string(w.Data(), w.Size()), channel);
  }
  // Serves the host once; records received types and whether the server cut the line.
  void Poll() {
    ENetEvent event;
    while (enet_host_service(_host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true, reason = event.data;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        MessageReader m;
        std::string error;
        const auto* data = event.packet->data;
        const std::size_t size = event.packet->dataLength;
        if (IsFragment(data, size)) {
          if (_fragments.Add(data, size, error) == FragmentJoiner::Result::Complete &&
              m.Parse(_fragments.Message().data(), _fragments.Message().size(), error, kMaxMessageBytes))
            received.push_back(m.Type());
        } else if (m.Parse(data, size, error)) {
          received.push_back(m.Type());
        }
        enet_packet_destroy(event.packet);
      }
    }
    if (_connect->Update() == ChallengedConnect::State::VersionRefused)
      disconnected = true, reason = static_cast<std::uint32_t>(ServerReason::VersionMismatch);
  }
  bool Received(MessageType type) const { return std::find(received.begin(), received.end(), type) != received.end(); }
  bool connected = false, disconnected = false;
  std::uint32_t reason = 0;
  std::vector<MessageType> received;

 private:
  ENetHost* _host;
  std::unique_ptr<ChallengedConnect> _connect;
  FragmentJoiner _fragments{kMaxMessageBytes};
};

std::string Raw(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

class RawPeerTest : public NetTest {
 protected:
  bool PumpRaw(RawPeer& raw, const std::function<bool()>& condition) {
    return Pump([&] {
      raw.Poll();
      return condition();
    });
  }
  // A raw peer through the hello and into a room.
  void Enter(RawPeer& raw, const std::string& room, const std::string& nickname = "Mallory") {
    ASSERT_TRUE(PumpRaw(raw, [&] { return raw.connected; }));
    MessageWriter hello(MessageType::Hello, 3);
    hello.String(nickname).String("1.0").String(nickname + "-0123456789abcdef");
    raw.Send(hello);
    MessageWriter join(MessageType::JoinRoom, 4);
    join.String(room).String("").Bool(false).Table({});
    raw.Send(join);
    ASSERT_TRUE(PumpRaw(raw, [&] {
      return std::find(raw.received.begin(), raw.received.end(), MessageType::JoinedRoom) != raw.received.end();
    }));
  }
};

class HostileTest : public RawPeerTest {
 protected:
  void SetUp() override {
    ServerOptions options;
    options.offenceLimit = 1000;  // the table counts refusals; the kick has its own test
    StartServer(options);
  }
};

// Long enough that ENet's backed-off resends alone would notice a lost client late.
constexpr std::uint32_t kSilenceTimeoutMs = 1000;

class SilentPeerTest : public RawPeerTest {
 protected:
  void SetUp() override {
    ServerOptions options;
    options.disconnectTimeoutMs = kSilenceTimeoutMs;
    StartServer(options);
    RoomOptions room;
    room.PlayerTtl = 60000;
    ann = &Creator("Ann", "Climb", room);
    ann->PlayerLeft.Add([this](const NetworkPlayer& p) { left.push_back(p.NickName); });
  }
  int ActorOf(const std::string& nickname) const {
    for (const auto& [number, player] : ann->CurrentRoom()->Players)
      if (player.NickName == nickname) return number;
    return 0;
  }
  static double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  NetworkClient* ann = nullptr;
  std::vector<std::string> left;
};

TEST_F(SilentPeerTest, CrashedClientTurnsInactiveAndHandsOnTheMasterWithinTheTimeOut) {
  RawPeer crashed(server.Port());
  Enter(crashed, "Climb");
  ASSERT_TRUE(PumpRaw(crashed, [&] { return ActorOf("Mallory") != 0; }));
  const int actor = ActorOf("Mallory");
  ASSERT_TRUE(ann->SetMasterClient(actor));
  ASSERT_TRUE(PumpRaw(crashed, [&] { return ann->CurrentRoom()->MasterClientId == actor; }));

  // From here the peer neither reads nor acknowledges anything, as a killed process.
  const auto silentFrom = std::chrono::steady_clock::now();
  ASSERT_TRUE(Pump([&] { return !left.empty() && ann->IsMasterClient(); }, 3));
  const double ms = MsSince(silentFrom);
  // It last spoke at most a ping interval before going silent.
  EXPECT_GT(ms, kSilenceTimeoutMs - 600.0) << "dropped before the time-out";
  EXPECT_LT(ms, kSilenceTimeoutMs + 300.0) << "noticed late";
  EXPECT_EQ(left, std::vector<std::string>{"Mallory"});
  ASSERT_NE(ann->CurrentRoom()->FindPlayer(actor), nullptr) << "the room keeps the place for its time-to-live";
  EXPECT_TRUE(ann->CurrentRoom()->FindPlayer(actor)->IsInactive);
}

TEST_F(SilentPeerTest, SlowButLiveClientsKeepTheirPlace) {
  struct Case {
    const char* nickname;
    double serviceGapMs;  // how late its frames are
  };
  const std::vector<Case> cases = {
      {"Idle", 0},
      {"Laggy", kSilenceTimeoutMs * 0.6},
  };
  std::vector<std::unique_ptr<RawPeer>> peers;
  std::vector<std::chrono::steady_clock::time_point> nextService;
  for (const auto& test : cases) {
    peers.push_back(std::make_unique<RawPeer>(server.Port()));
    Enter(*peers.back(), "Climb", test.nickname);
    nextService.push_back(std::chrono::steady_clock::now());
  }
  ASSERT_TRUE(Pump([&] { return ann->CurrentRoom()->PlayerCount() == 1 + static_cast<int>(cases.size()); }));

  const auto start = std::chrono::steady_clock::now();
  Pump(
      [&] {
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < cases.size(); ++i) {
          if (now < nextService[i]) continue;
          peers[i]->Poll();
          nextService[i] = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double, std::milli>(cases[i].serviceGapMs));
        }
        return MsSince(start) > kSilenceTimeoutMs * 2.5 || !left.empty();
      },
      5);
  EXPECT_TRUE(left.empty()) << left.front() << " was dropped";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_FALSE(peers[i]->disconnected) << cases[i].nickname;
    const NetworkPlayer* player = ann->CurrentRoom()->FindPlayer(ActorOf(cases[i].nickname));
    ASSERT_NE(player, nullptr) << cases[i].nickname;
    EXPECT_FALSE(player->IsInactive) << cases[i].nickname;
  }
}

TEST_F(HostileTest, HostileMessagesAreCountedAndDroppedWhileOthersAreServed) {
  NetworkClient& a = Creator("Ann", "Target");
  int hits = 0;
  a.SetInstantiateHook([&](const std::string& path, Vector3, Quaternion) {
    GameObject* object = GameObject::Create(path);
    object->AddComponent<NetworkView>()->RegisterRpc("Hit", [&](const PropertyArray&, const RpcInfo&) { ++hits; });
    return object;
  });
  const int aView =
      a.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation())->GetComponent<NetworkView>()->ViewId();
  NetworkClient& other = Creator("Olga", "Elsewhere");
  other.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  // View ids are per room: the second object's id exists only in the other room.
  other.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation());
  other.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation());
  const int otherView = other.LocalActorNumber() * kViewIdsPerActor + 2;

  NetworkClient& b = Connected("Bob");
  b.SetInstantiateHook([&](const std::string& path, Vector3, Quaternion) {
    GameObject* object = GameObject::Create(path);
    object->AddComponent<NetworkView>()->RegisterRpc("Hit", [&](const PropertyArray&, const RpcInfo&) { ++hits; });
    return object;
  });
  b.JoinRoom("Target");
  ASSERT_TRUE(Pump([&] { return b.InRoom() && b.FindView(aView); }));

  RawPeer raw(server.Port());
  Enter(raw, "Target");
  const int aActor = a.LocalActorNumber();

  MessageWriter wrongVersion(MessageType::JoinLobby, 0);
  std::string wrongVersionBytes(wrongVersion.Data(), wrongVersion.Size());
  wrongVersionBytes[0] = static_cast<char>(kProtocolVersion + 7);
  MessageWriter serverType(MessageType::Welcome, 0);
  MessageWriter badFields(MessageType::SetProperties, 2);
  badFields.String("zero").Table({});
  MessageWriter otherRoomCall(MessageType::Rpc, 6);
  otherRoomCall.Int(otherView).String("Hit").Int(0).Int(0).Bool(false).ArrayHeader(0);
  MessageWriter otherPlayersProps(MessageType::SetProperties, 2);
  otherPlayersProps.Int(aActor).Table({{"score", 999}});
  MessageWriter moveOthersView(MessageType::ViewUpdates, 1);
  moveOthersView.ArrayHeader(2).Int(aView).Bytes("0123456789012345678901234567", 28);
  MessageWriter reliableMove(MessageType::ViewUpdates, 1);
  reliableMove.ArrayHeader(0);
  MessageWriter destroyOthers(MessageType::Destroy, 1);
  destroyOthers.Int(aView);
  MessageWriter stealViewId(MessageType::Instantiate, 5);
  stealViewId.Int(aActor * kViewIdsPerActor + 50).String("Prefabs/Character").ArrayHeader(3).Float(0).Float(0).Float(0);
  stealViewId.ArrayHeader(4).Float(1).Float(0).Float(0).Float(0).ArrayHeader(0);
  MessageWriter setMaster(MessageType::SetMasterClient, 1);
  setMaster.Int(3);
  MessageWriter passwordProperty(MessageType::SetProperties, 2);
  passwordProperty.Int(0).Table({{kPasswordProperty, ""}});
  MessageWriter secondHello(MessageType::Hello, 3);
  secondHello.String("again").String("1.0").String("0123456789abcdef0123");

  struct Case {
    const char* name;
    std::string bytes;
    std::uint8_t channel = kReliableChannel;
  };
  const int v = kProtocolVersion;
  const std::vector<Case> cases = {
      {"truncated", Raw({v})},
      {"cut msgpack", Raw({v, 0x93, 0x08, 0xcd})},
      {"wrong version", wrongVersionBytes},
      {"server message type", std::string(serverType.Data(), serverType.Size())},
      {"unknown type", Raw({v, 0x91, 0x3f})},
      {"huge array header", Raw({v, 0x92, 0x08, 0xdd, 0xff, 0xff, 0xff, 0xf0})},
      {"fields of the wrong kind", std::string(badFields.Data(), badFields.Size())},
      {"call into another room", std::string(otherRoomCall.Data(), otherRoomCall.Size())},
      {"another player's properties", std::string(otherPlayersProps.Data(), otherPlayersProps.Size())},
      {"moving another's view", std::string(moveOthersView.Data(), moveOthersView.Size()), kUnreliableChannel},
      {"view update on the reliable channel", std::string(reliableMove.Data(), reliableMove.Size())},
      {"destroying another's view", std::string(destroyOthers.Data(), destroyOthers.Size())},
      {"instantiating with another's view id", std::string(stealViewId.Data(), stealViewId.Size())},
      {"master call from a non-master", std::string(setMaster.Data(), setMaster.Size())},
      {"writing the password property", std::string(passwordProperty.Data(), passwordProperty.Size())},
      {"second hello", std::string(secondHello.Data(), secondHello.Size())},
  };
  for (const auto& test : cases) {
    const auto before = server.Stats()->refusedMessages.load();
    raw.Send(test.bytes, test.channel);
    EXPECT_TRUE(PumpRaw(raw, [&] { return server.Stats()->refusedMessages.load() == before + 1; })) << test.name;
  }
  EXPECT_FALSE(raw.disconnected);
  EXPECT_EQ(a.CurrentRoom()->FindPlayer(aActor)->CustomProperties.count("score"), 0u);
  EXPECT_NE(b.FindView(aView), nullptr);

  // The room still works for the honest players.
  hits = 0;
  a.FindView(aView)->Rpc("Hit", RpcTarget::Others);
  EXPECT_TRUE(Pump([&] { return hits == 1; }));
}

TEST_F(NetTest, RepeatedOffencesDisconnectTheSender) {
  ServerOptions options;
  options.offenceLimit = 3;
  StartServer(options);
  RawPeer raw(server.Port());
  ASSERT_TRUE(Pump([&] {
    raw.Poll();
    return raw.connected;
  }));
  MessageWriter hello(MessageType::Hello, 3);
  hello.String("Mallory").String("1.0").String("0123456789abcdef0123");
  raw.Send(hello);
  for (int i = 0; i < 3; ++i) raw.Send(Raw({kProtocolVersion, 0x91, 0x3f}));
  ASSERT_TRUE(Pump([&] {
    raw.Poll();
    return raw.disconnected;
  }));
  EXPECT_EQ(CauseFromServerReason(raw.reason), DisconnectCause::DisconnectByOperationLimit);
  EXPECT_EQ(server.Stats()->kickedPeers.load(), 1u);
}

TEST_F(NetTest, UnverifiedPeersLoseTheirSlotAndHearNothing) {
  ServerOptions options;
  options.handshakeTimeoutMs = 200;
  StartServer(options);
  RawPeer silent(server.Port());
  RawPeer wrongVersion(server.Port(), static_cast<std::uint8_t>(kProtocolVersion + 1));
  RawPeer junk(server.Port());
  ASSERT_TRUE(Pump([&] {
    silent.Poll(), junk.Poll();
    return silent.connected && junk.connected;
  }));
  junk.Send(Raw({kProtocolVersion, 0x91, 0x01, 0x00}));  // a hello with no fields
  ASSERT_TRUE(Pump(
      [&] {
        silent.Poll(), wrongVersion.Poll(), junk.Poll();
        return silent.disconnected && wrongVersion.disconnected && junk.disconnected;
      },
      3));
  EXPECT_EQ(CauseFromServerReason(wrongVersion.reason), DisconnectCause::InvalidAuthentication);
  EXPECT_TRUE(silent.received.empty());
  EXPECT_TRUE(junk.received.empty());
}

TEST_F(NetTest, PasswordNeverLeavesTheServerAndWrongTriesAreThrottled) {
  const std::string password = "Tr0ub4dor-unique";
  // Shared with the server's thread, which may still send and log after this test's body
  // returns (the server stops in the fixture's teardown).
  struct Recorded {
    std::mutex mutex;
    std::string sent;  // every payload the server sends, concatenated
    std::string logged;
  };
  auto recorded = std::make_shared<Recorded>();
  ServerOptions options;
  options.sendTap = [recorded](const char* data, std::size_t size) {
    std::lock_guard lock(recorded->mutex);
    recorded->sent.append(data, size);
  };
  StartServer(options);
  auto handler = Log::MessageReceived().Add([recorded](const std::string& text, const std::string&, LogType) {
    std::lock_guard lock(recorded->mutex);
    recorded->logged += text;
  });

  // The game's way: the password as the lobby-listed "pass" property.
  RoomOptions room;
  room.CustomRoomProperties = {{kPasswordProperty, password}};
  room.CustomRoomPropertiesForLobby = {kPasswordProperty};
  NetworkClient& owner = Creator("Owner", "Private", room);
  EXPECT_EQ(owner.CurrentRoom()->CustomProperties.at(kPasswordProperty), PropertyValue(kLockedMarker));

  NetworkClient& guest = InLobby("Guest");
  ASSERT_TRUE(Pump([&] { return guest.RoomList().size() == 1; }));
  std::string marker;
  ASSERT_TRUE(guest.RoomList()[0].CustomProperties.at(kPasswordProperty).TryGetString(marker));
  EXPECT_FALSE(marker.empty()) << "a locked room shows a non-empty marker";

  std::vector<ErrorCode> refusals;
  guest.JoinRoomFailed.Add([&](ErrorCode e, const std::string&) { refusals.push_back(e); });
  for (int i = 1; i <= kPasswordTriesPerSecond + 1; ++i) {
    guest.JoinRoom("Private", "guess-" + std::to_string(i));
    ASSERT_TRUE(Pump([&] { return static_cast<int>(refusals.size()) == i; }));
  }
  std::vector<ErrorCode> expected(kPasswordTriesPerSecond, ErrorCode::WrongPassword);
  expected.push_back(ErrorCode::TooManyPasswordTries);
  EXPECT_EQ(refusals, expected) << "the tenth wrong try within a second is throttled";

  // After the throttle window the right password gets in.
  const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
  Pump([&] { return std::chrono::steady_clock::now() > waitUntil; }, 2);
  guest.JoinRoom("Private", password);
  ASSERT_TRUE(Pump([&] { return guest.InRoom(); }));
  EXPECT_EQ(guest.CurrentRoom()->CustomProperties.at(kPasswordProperty), PropertyValue(kLockedMarker));

  guest.LeaveRoom();
  owner.LeaveRoom();
  Pump([&] { return !guest.InRoom() && !owner.InRoom(); });
  Log::MessageReceived().Remove(handler);
  std::lock_guard lock(recorded->mutex);
  EXPECT_FALSE(recorded->sent.empty());
  EXPECT_EQ(recorded->sent.find(password), std::string::npos) << "the server sent the password";
  EXPECT_EQ(recorded->logged.find(password), std::string::npos) << "the password reached the log";
}

}  // namespace
}  // namespace Engine::Net
