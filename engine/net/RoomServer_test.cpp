/*
 * Runs a RoomServer over loopback sockets and checks what it refuses, drops, throttles, stores and
 * relays. RawPeer sends hand-made bytes, while the fixture's NetworkClients play the honest
 * players whose view of the room shows whether a bad message had an effect. The raw peers advance
 * only while a test polls them, so a test makes one go silent simply by no longer polling it.
 * Tests on the NetTest fixtures wait through Pump on conditions and share the send tap and log
 * recordings with the server's thread under a mutex. ViewRateTest instead owns its server, serves
 * it on the test's own thread and moves the clock by hand.
 */
#include "engine/net/RoomServer.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/ChallengedConnect.h"
#include "engine/net/ConnectChallenge.h"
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
  // The local port stays 0, so the system picks a free one and many peers can share one address.
  // `from` decides which address the server counts this peer under, which the per-address limits
  // depend on. The constructor waits for nothing: `connected` turns true in a later Poll.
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
    // The connect was built on this host and works with its peer, so it has to go before the host
    // is destroyed.
    _connect.reset();
    enet_host_destroy(_host);
  }

  // The channel decides the delivery: the reliable channel gets ENet's reliable flag, anything
  // else may be lost. Wait for `connected` first, since the packet goes to the peer that the
  // challenged connect holds.
  void Send(const std::string& bytes, std::uint8_t channel = kReliableChannel) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
    enet_peer_send(_connect->Peer(), channel, packet);
    // Puts the packet on the wire now rather than at the next Poll, so a test can send and then
    // stop polling the peer for good.
    enet_host_flush(_host);
  }
  void Send(const MessageWriter& w, std::uint8_t channel = kReliableChannel) {
    Send(std::string(w.Data(), w.Size()), channel);
  }
  // ENet drops unreliable packets once its throttle has slowed on an RTT spike (a sanitizer
  // build's slow passes make them, already during the handshake); tests that count every
  // update keep them all: the throttle stays full.
  void KeepEveryUnreliablePacket() {
    ENetPeer* peer = _connect->Peer();
    // The last argument is the deceleration: at 0 a slow round trip takes nothing off the
    // throttle. The assignment below then restores what the handshake may already have taken.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    peer->packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
  }
  // Serves the host once; records received types and whether the server cut the line.
  void Poll() {
    ENetEvent event;
    // One call returns at most one event, so the loop runs until none is left; the zero timeout
    // keeps Poll from blocking the test.
    while (enet_host_service(_host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      // On a disconnect the event's data carries the number the other side gave as its reason;
      // tests turn it into a DisconnectCause.
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true, reason = event.data;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        MessageReader m;
        std::string error;
        const auto* data = event.packet->data;
        const std::size_t size = event.packet->dataLength;
        // A reply larger than a packet arrives in pieces. It is recorded once, when the last piece
        // completes it, and is parsed with the larger message limit because the joined bytes may
        // exceed a packet. Error codes are collected just from messages that arrive whole.
        if (IsFragment(data, size)) {
          if (_fragments.Add(data, size, error) == FragmentJoiner::Result::Complete &&
              m.Parse(_fragments.Message().data(), _fragments.Message().size(), error, kMaxMessageBytes))
            received.push_back(m.Type());
        } else if (m.Parse(data, size, error)) {
          received.push_back(m.Type());
          int code = 0;
          if (m.Type() == MessageType::OperationFailed && ReadInt(m.Field(1), code))
            failures.push_back(static_cast<ErrorCode>(code));
        }
        // ENet leaves a received packet to the application to free. `data` and `size` refer to it,
        // so it goes after the parsing.
        enet_packet_destroy(event.packet);
      }
    }
    // A wrong version is refused during the challenge, before there is an ENet connection that
    // could report a disconnect. Mapping it onto the same two fields lets tests wait for both
    // kinds of refusal alike.
    if (_connect->Update() == ChallengedConnect::State::VersionRefused)
      disconnected = true, reason = static_cast<std::uint32_t>(ServerReason::VersionMismatch);
  }
  // The list is never cleared, so this stays true after the first message of a type. To wait for a
  // second one, count the entries, as the locked room test does.
  bool Received(MessageType type) const { return std::find(received.begin(), received.end(), type) != received.end(); }
  bool connected = false, disconnected = false;
  std::uint32_t reason = 0;
  std::vector<MessageType> received;
  std::vector<ErrorCode> failures;
  ENetHost* Host() const { return _host; }
  // True once the state has left Probing, which a refused version does as well as an answered
  // challenge.
  bool Answered() const { return _connect->CurrentState() != ChallengedConnect::State::Probing; }

 private:
  ENetHost* _host;
  std::unique_ptr<ChallengedConnect> _connect;
  FragmentJoiner _fragments{kMaxMessageBytes};
};

// Takes ints so that bytes above 0x7f need no casts at the call. Raw({v, 0x91, 0x3f}) is the
// version byte, then a msgpack array of one element, the message type 63, with no fields.
std::string Raw(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

class RawPeerTest : public NetTest {
 protected:
  // Polls the raw peer on each turn of the pump. With plain Pump the peer would neither read nor
  // acknowledge, and a condition on what it received could not come true.
  bool PumpRaw(RawPeer& raw, const std::function<bool()>& condition) {
    return Pump([&] {
      raw.Poll();
      return condition();
    });
  }
  // A raw peer through its hello.
  void Greet(RawPeer& raw, const std::string& nickname) {
    // A failed ASSERT in this helper returns from the helper alone; the calling test carries on
    // with a peer that has not been greeted.
    ASSERT_TRUE(PumpRaw(raw, [&] { return raw.connected; }));
    MessageWriter hello(MessageType::Hello, 3);
    // The third field is built from the nickname, so peers with different nicknames differ in it
    // too, and reusing a nickname repeats it.
    hello.String(nickname).String("1.0").String(nickname + "-0123456789abcdef");
    raw.Send(hello);
    ASSERT_TRUE(PumpRaw(raw, [&] { return raw.Received(MessageType::Welcome); }));
  }
  // A raw peer through the hello and into a room.
  void Enter(RawPeer& raw, const std::string& room, const std::string& nickname = "Mallory") {
    ASSERT_TRUE(PumpRaw(raw, [&] { return raw.connected; }));
    MessageWriter hello(MessageType::Hello, 3);
    hello.String(nickname).String("1.0").String(nickname + "-0123456789abcdef");
    // The join follows without waiting for the welcome. Both travel on the reliable channel, which
    // keeps their order, so the server has handled the hello when it reads the join.
    raw.Send(hello);
    MessageWriter join(MessageType::JoinRoom, 4);
    join.String(room).String("").Bool(false).Table({});
    raw.Send(join);
    ASSERT_TRUE(PumpRaw(raw, [&] {
      return std::find(raw.received.begin(), raw.received.end(), MessageType::JoinedRoom) != raw.received.end();
    }));
  }
};

// The highest count of refusals a test here provokes is 300, in the log rate test, well below the
// limit of 1000 set here, so the sender stays connected throughout.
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

// Ann owns the room and is the observer: what the tests know about a silent peer comes from her
// copy of the room and her PlayerLeft events.
class SilentPeerTest : public RawPeerTest {
 protected:
  void SetUp() override {
    ServerOptions options;
    options.disconnectTimeoutMs = kSilenceTimeoutMs;
    StartServer(options);
    RoomOptions room;
    // A minute outlasts each test of this fixture, so a dropped player stays in the room as
    // inactive instead of being removed while the test still looks for it.
    room.PlayerTtl = 60000;
    ann = &Creator("Ann", "Climb", room);
    ann->PlayerLeft.Add([this](const NetworkPlayer& p) { left.push_back(p.NickName); });
  }
  // Returns 0 while Ann's copy of the room has nobody of that name. Since players are numbered
  // from 1, tests also use a non-zero result as the sign that Ann has seen the join.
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

// Makes the raw peer master before it goes silent, so one loss has to show three things: the leave
// event, the hand-over back to Ann, and the place kept as inactive.
TEST_F(SilentPeerTest, CrashedClientTurnsInactiveAndHandsOnTheMasterWithinTheTimeOut) {
  RawPeer crashed(server.Port());
  Enter(crashed, "Climb");
  ASSERT_TRUE(PumpRaw(crashed, [&] { return ActorOf("Mallory") != 0; }));
  const int actor = ActorOf("Mallory");
  ASSERT_TRUE(ann->SetMasterClient(actor));
  ASSERT_TRUE(PumpRaw(crashed, [&] { return ann->CurrentRoom()->MasterClientId == actor; }));

  // From here the peer neither reads nor acknowledges anything, as a killed process.
  const auto silentFrom = std::chrono::steady_clock::now();
  // Plain Pump, not PumpRaw: leaving the peer unpolled is what makes it silent. The 3 s limit lies
  // well past the latest accepted moment, so a late notice fails the check on the time with a
  // number instead of just timing out.
  ASSERT_TRUE(Pump([&] { return !left.empty() && ann->IsMasterClient(); }, 3));
  // With a time-out of 1000 ms the accepted range is 400 to 1300 ms.
  const double ms = MsSince(silentFrom);
  // It last spoke at most a ping interval before going silent.
  EXPECT_GT(ms, kSilenceTimeoutMs - 600.0) << "dropped before the time-out";
  EXPECT_LT(ms, kSilenceTimeoutMs + 300.0) << "noticed late";
  EXPECT_EQ(left, std::vector<std::string>{"Mallory"});
  // An ASSERT, because the next line dereferences the player.
  ASSERT_NE(ann->CurrentRoom()->FindPlayer(actor), nullptr) << "the room keeps the place for its time-to-live";
  EXPECT_TRUE(ann->CurrentRoom()->FindPlayer(actor)->IsInactive);
}

// Neither peer sends anything of its own after joining. Idle is served on each turn; Laggy every
// 600 ms, which is 0.6 of the time-out, so its acknowledgements come late but still within it.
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
    // RawPeer can be neither copied nor moved, as it has a destructor and a unique_ptr member, so
    // the vector holds pointers.
    peers.push_back(std::make_unique<RawPeer>(server.Port()));
    Enter(*peers.back(), "Climb", test.nickname);
    nextService.push_back(std::chrono::steady_clock::now());
  }
  // Ann plus the two peers make 3. The timing below starts only when she sees them both.
  ASSERT_TRUE(Pump([&] { return ann->CurrentRoom()->PlayerCount() == 1 + static_cast<int>(cases.size()); }));

  const auto start = std::chrono::steady_clock::now();
  Pump(
      [&] {
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < cases.size(); ++i) {
          if (now < nextService[i]) continue;
          peers[i]->Poll();
          // The next service is counted from this one and not from the time it was due, so a slow
          // turn is not followed by a burst of catch-up polls that would hide the lag.
          nextService[i] = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double, std::milli>(cases[i].serviceGapMs));
        }
        // Runs for 2500 ms, two and a half time-outs, or stops at the first player lost. Pump's
        // result is not needed, as the checks below tell the two endings apart.
        return MsSince(start) > kSilenceTimeoutMs * 2.5 || !left.empty();
      },
      5);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(left.empty()) << left.front() << " was dropped";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_FALSE(peers[i]->disconnected) << cases[i].nickname;
    const NetworkPlayer* player = ann->CurrentRoom()->FindPlayer(ActorOf(cases[i].nickname));
    ASSERT_NE(player, nullptr) << cases[i].nickname;
    EXPECT_FALSE(player->IsInactive) << cases[i].nickname;
  }
}

// Sends one bad message after another from a joined raw peer and ties each refusal to its case.
// Ann is actor 1 and master, Bob is 2 and the raw peer 3; most messages are valid but for the one
// thing their name says, so a refusal points at that check.
TEST_F(HostileTest, HostileMessagesAreCountedAndDroppedWhileOthersAreServed) {
  NetworkClient& a = Creator("Ann", "Target");
  int hits = 0;
  // Ann's and Bob's copies of the object both add to `hits`, so the count at the end tells how
  // many clients ran the call.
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
  // Olga is actor 1 in her own room, as Ann is in hers, so the id of her first object would also
  // name Ann's view in Target. The second object's id, ending in + 2, has no match there.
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
  // MessageWriter puts the right version in the first byte itself, so the wrong one is patched in
  // afterwards.
  wrongVersionBytes[0] = static_cast<char>(kProtocolVersion + 7);
  MessageWriter serverType(MessageType::Welcome, 0);
  MessageWriter badFields(MessageType::SetProperties, 2);
  // The first field should be a number, as in the cases below, and gets a string.
  badFields.String("zero").Table({});
  MessageWriter otherRoomCall(MessageType::Rpc, 6);
  otherRoomCall.Int(otherView).String("Hit").Int(0).Int(0).Bool(false).ArrayHeader(0);
  MessageWriter otherPlayersProps(MessageType::SetProperties, 2);
  otherPlayersProps.Int(aActor).Table({{"score", 999}});
  MessageWriter moveOthersView(MessageType::ViewUpdates, 1);
  moveOthersView.ArrayHeader(2).Int(aView).Bytes("0123456789012345678901234567", 28);
  MessageWriter reliableMove(MessageType::ViewUpdates, 1);
  // The list is empty, so the channel is the one thing left to refuse.
  reliableMove.ArrayHeader(0);
  MessageWriter destroyOthers(MessageType::Destroy, 1);
  destroyOthers.Int(aView);
  MessageWriter stealViewId(MessageType::Instantiate, 5);
  // The id lies in the range that belongs to Ann's actor number, while the rest of the message is
  // well formed.
  stealViewId.Int(aActor * kViewIdsPerActor + 50).String("Prefabs/Character").ArrayHeader(3).Float(0).Float(0).Float(0);
  stealViewId.ArrayHeader(4).Float(1).Float(0).Float(0).Float(0).ArrayHeader(0);
  MessageWriter setMaster(MessageType::SetMasterClient, 1);
  setMaster.Int(3);
  MessageWriter passwordProperty(MessageType::SetProperties, 2);
  // In the first field, 0 addresses the room and other numbers a player.
  passwordProperty.Int(0).Table({{kPasswordProperty, ""}});
  MessageWriter secondHello(MessageType::Hello, 3);
  secondHello.String("again").String("1.0").String("0123456789abcdef0123");
  const int rawActor = 3;  // after Ann and Bob
  MessageWriter nanProperty(MessageType::SetProperties, 2);
  // The peer writes to its own properties, which it may do, so the refusal has to come from the
  // NaN.
  nanProperty.Int(rawActor).Table({{"speed", std::nanf("")}});
  MessageWriter infiniteRoomProperty(MessageType::SetProperties, 2);
  // The infinity sits inside an array, after a valid number, so a check of the outer value alone
  // would let it through.
  infiniteRoomProperty.Int(0).Table({{"height", PropertyArray{1.0, std::numeric_limits<double>::infinity()}}});
  MessageWriter infinitePose(MessageType::Instantiate, 5);
  // The id is in the sender's own range, so the infinite coordinate is what must be refused.
  infinitePose.Int(rawActor * kViewIdsPerActor + 1).String("Prefabs/Character");
  infinitePose.ArrayHeader(3).Float(0).Float(-std::numeric_limits<float>::infinity()).Float(0);
  infinitePose.ArrayHeader(4).Float(1).Float(0).Float(0).Float(0).ArrayHeader(0);
  MessageWriter nanArgument(MessageType::Rpc, 6);
  // The view exists in this room and a call to it is allowed; the argument alone is at fault.
  nanArgument.Int(aView).String("Hit").Int(0).Int(0).Bool(false).ArrayHeader(1).Double(std::nan(""));

  struct Case {
    const char* name;
    std::string bytes;
    std::uint8_t channel = kReliableChannel;
  };
  const int v = kProtocolVersion;
  // Three raw cases end early in different ways. {v} has no msgpack at all; 0x93 0x08 0xcd
  // promises three elements but ends at the marker of a 16-bit number; 0xdd with ff ff ff f0
  // announces 4294967280 elements and holds none, so a reader must not reserve memory by that
  // count.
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
      {"NaN player property", std::string(nanProperty.Data(), nanProperty.Size())},
      {"infinite room property", std::string(infiniteRoomProperty.Data(), infiniteRoomProperty.Size())},
      {"infinite position", std::string(infinitePose.Data(), infinitePose.Size())},
      {"NaN call argument", std::string(nanArgument.Data(), nanArgument.Size())},
  };
  for (const auto& test : cases) {
    // The counter is read before each send and awaited before the next, so a refusal cannot be
    // credited to the wrong case.
    const auto before = server.Stats()->refusedMessages.load();
    raw.Send(test.bytes, test.channel);
    EXPECT_TRUE(PumpRaw(raw, [&] { return server.Stats()->refusedMessages.load() == before + 1; })) << test.name;
  }
  EXPECT_FALSE(raw.disconnected);
  // Looks at the clients' copies, not the server's: the property written for Ann must not have
  // reached her, nor the destroy Bob.
  EXPECT_EQ(a.CurrentRoom()->FindPlayer(aActor)->CustomProperties.count("score"), 0u);
  EXPECT_NE(b.FindView(aView), nullptr);

  // The room still works for the honest players.
  hits = 0;
  // Others leaves out Ann, who sends it, and the raw peer runs no calls, so Bob's copy gives the
  // single hit.
  a.FindView(aView)->Rpc("Hit", RpcTarget::Others);
  EXPECT_TRUE(Pump([&] { return hits == 1; }));
}

// The valid hello comes first so that the bad messages count as offences of a greeted client;
// before the hello, a bad message costs the slot by another path. Three refusals reach the limit
// of 3 and count as one kick.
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

// Three peers fail in different ways: one says nothing for the 200 ms allowed, one has the wrong
// version, one sends a malformed hello. They must lose the connection, and the two that got a slot
// must have received no message.
TEST_F(NetTest, UnverifiedPeersLoseTheirSlotAndHearNothing) {
  ServerOptions options;
  options.handshakeTimeoutMs = 200;
  StartServer(options);
  RawPeer silent(server.Port());
  RawPeer wrongVersion(server.Port(), static_cast<std::uint8_t>(kProtocolVersion + 1));
  RawPeer junk(server.Port());
  // The peer with the wrong version is left out of this wait, since it is refused at the challenge
  // and does not connect.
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
  // A disconnect reaches the peer as an ENet event and not as a message, so the list stays empty
  // even though the line was cut.
  EXPECT_TRUE(silent.received.empty());
  EXPECT_TRUE(junk.received.empty());
}

// Searches all that the server sent and logged for the plain password, across creating, listing,
// failed joins and a successful one. The password is an unusual string so that a match cannot be
// chance.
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
  // Long enough for ten round trips on a loaded machine, short enough to wait out below.
  constexpr std::uint32_t kWindowMs = 3000;
  options.passwordTryWindowMs = kWindowMs;
  // The lambda holds its own reference to the recording, so the server may still call it after the
  // test body has returned.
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
  // The password goes in as an ordinary custom property that is also listed in the lobby, the path
  // on which it would leak most easily; owner and guest must both see a marker in its place.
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
  // Each guess waits for its answer, so the guesses are judged one at a time and the order of the
  // refusals is fixed. The loop makes one guess more than the limit: if that were 9, the tenth
  // would be the first one throttled.
  for (int i = 1; i <= kPasswordTriesPerSecond + 1; ++i) {
    guest.JoinRoom("Private", "guess-" + std::to_string(i));
    ASSERT_TRUE(Pump([&] { return static_cast<int>(refusals.size()) == i; }));
  }
  std::vector<ErrorCode> expected(kPasswordTriesPerSecond, ErrorCode::WrongPassword);
  expected.push_back(ErrorCode::TooManyPasswordTries);
  EXPECT_EQ(refusals, expected) << "the tenth wrong try within the window is throttled";

  // After the throttle window the right password gets in.
  const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowMs + 100);
  // Pumping instead of sleeping keeps the clients served for these 3.1 s, so their connections
  // stay up. The pump's own limit is 4 s, so the condition ends it first.
  Pump([&] { return std::chrono::steady_clock::now() > waitUntil; }, kWindowMs / 1000.0 + 1);
  guest.JoinRoom("Private", password);
  ASSERT_TRUE(Pump([&] { return guest.InRoom(); }));
  EXPECT_EQ(guest.CurrentRoom()->CustomProperties.at(kPasswordProperty), PropertyValue(kLockedMarker));

  guest.LeaveRoom();
  owner.LeaveRoom();
  Pump([&] { return !guest.InRoom() && !owner.InRoom(); });
  Log::MessageReceived().Remove(handler);
  // The log handler is gone, but the tap is still installed and the server's thread may be
  // sending, so the strings are read under the lock.
  std::lock_guard lock(recorded->mutex);
  EXPECT_FALSE(recorded->sent.empty());
  EXPECT_EQ(recorded->sent.find(password), std::string::npos) << "the server sent the password";
  EXPECT_EQ(recorded->logged.find(password), std::string::npos) << "the password reached the log";
}

// Log lines of the test's server, shared with the server's thread.
struct LogLines {
  std::mutex mutex;
  std::vector<std::string> lines;
  // Takes the mutex itself, so a caller must not hold it. It counts the lines that contain the
  // text, not the number of matches within a line.
  int Count(const std::string& text) {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

class RecordedLog {
 public:
  // Records from here until the object goes, whoever logs, so create it before the step whose
  // lines matter. The handler captures the shared lines and not `this`: a line logged from another
  // thread then still has somewhere to go.
  RecordedLog() : lines(std::make_shared<LogLines>()) {
    _handler = Log::MessageReceived().Add([lines = lines](const std::string& text, const std::string&, LogType) {
      std::lock_guard lock(lines->mutex);
      lines->lines.push_back(text);
    });
  }
  ~RecordedLog() { Log::MessageReceived().Remove(_handler); }
  std::shared_ptr<LogLines> lines;

 private:
  LogEvent::Handler _handler;
};

// Copies by size, because msgpack bytes may contain zeros that would end a C string.
std::string Bytes(const MessageWriter& w) { return std::string(w.Data(), w.Size()); }

// The same three fields that Greet sends, as bytes, for tests that send the hello and the next
// request together.
std::string Hello(const std::string& nickname) {
  MessageWriter hello(MessageType::Hello, 3);
  hello.String(nickname).String("1.0").String(nickname + "-0123456789abcdef");
  return Bytes(hello);
}

// `listed` names those of the `custom` properties that the lobby is to show. The password is a
// field of its own here, unlike the property in the password test.
std::string CreateRoom(const std::string& name, const std::string& password = "", PropertyTable custom = {},
                       std::vector<std::string> listed = {}) {
  PropertyArray names;
  for (const auto& n : listed) names.emplace_back(n);
  MessageWriter create(MessageType::CreateRoom, 4);
  create.String(name).Table({{"customProperties", custom}, {"lobbyProperties", names}}).String(password).Table({});
  return Bytes(create);
}

// `viewId` must lie in the sender's range, actor * kViewIdsPerActor + n, or the server refuses the
// message. `data` is what the budget tests make heavy; the rotation is the identity, with w first.
std::string Instantiate(int viewId, const PropertyArray& data, float x = 0) {
  MessageWriter w(MessageType::Instantiate, 5);
  w.Int(viewId).String("Prefabs/Character").ArrayHeader(3).Float(x).Float(0).Float(0);
  w.ArrayHeader(4).Float(1).Float(0).Float(0).Float(0).Array(data);
  return Bytes(w);
}

// A text that fills most of a string's limit.
std::string Filler(std::size_t bytes, char c = 'x') { return std::string(bytes, c); }

class BudgetTest : public RawPeerTest {
 protected:
  // The budgets are small and staggered so that each case passes its own limit before a wider one:
  // a value 8 kB, a property table 12 kB, a view or a call 6 kB, a client 40 kB, the room 64 kB.
  void SetUp() override {
    ServerOptions options;
    options.offenceLimit = 1000;  // only a budget kicks here
    options.budgets.value = 8 * 1024;
    options.budgets.properties = 12 * 1024;
    options.budgets.view = 6 * 1024;
    options.budgets.call = 6 * 1024;
    options.budgets.client = 40 * 1024;
    options.budgets.room = 64 * 1024;
    StartServer(options);
  }
};

// Each case sends a fresh peer named Hog over one budget and expects a kick and a single log line,
// while Ann stays in the room. The cases share one server, so what an earlier hog wrote to the
// room's properties is still stored during the later ones.
TEST_F(BudgetTest, AClientOverAByteBudgetIsRefusedAndKickedOnce) {
  const std::string text = Filler(4000);
  struct Case {
    const char* name;
    std::function<void(RawPeer&, int actor)> send;  // what the hog sends once it is in the room
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"one large value", [&](RawPeer& p, int actor) {
         MessageWriter w(MessageType::SetProperties, 2);
         // Three texts of 4000 bytes make 12000, over the 8192 for one value; a single text is
         // well within it.
         w.Int(actor).Table({{"big", PropertyArray{text, text, text}}});
         p.Send(w);
       }},
      {"player properties", [&](RawPeer& p, int actor) {
         // Each value fits by itself. Three come to 12000 bytes, just under the 12288 of the
         // table, so the fourth passes it at the latest.
         for (int i = 0; i < 4; ++i) {
           MessageWriter w(MessageType::SetProperties, 2);
           w.Int(actor).Table({{"k" + std::to_string(i), text}});
           p.Send(w);
         }
       }},
      {"room properties", [&](RawPeer& p, int) {
         for (int i = 0; i < 4; ++i) {
           MessageWriter w(MessageType::SetProperties, 2);
           w.Int(0).Table({{"k" + std::to_string(i), text}});
           p.Send(w);
         }
       }},
      {"one view", [&](RawPeer& p, int actor) {
         // The texts come to 6000 bytes, just under the 6144 for a view; the case relies on what
         // else is counted for an object to go past it.
         p.Send(Instantiate(actor * kViewIdsPerActor + 1, {text, Filler(2000)}));
       }},
      {"one buffered call", [&](RawPeer& p, int) {
         MessageWriter w(MessageType::Rpc, 6);
         w.Int(1).String("Hit").Int(1).Int(0).Bool(true).Array({text, Filler(2000)});
         p.Send(w);
       }},
      {"the client's objects", [&](RawPeer& p, int actor) {
         // Each object of about 4000 bytes fits the limit for one view. Ten make 40000 of the
         // client's 40960, so the eleventh passes it at the latest, while the room's 65536 are not
         // yet reached.
         for (int i = 1; i <= 12; ++i) p.Send(Instantiate(actor * kViewIdsPerActor + i, {text}));
       }},
      {"the client's buffered calls", [&](RawPeer& p, int) {
         for (int i = 0; i < 12; ++i) {
           MessageWriter w(MessageType::Rpc, 6);
           w.Int(1).String("Hit").Int(1).Int(0).Bool(true).Array({text});
           p.Send(w);
         }
       }},
  };
  // clang-format on
  NetworkClient& owner = Creator("Ann", "Tower");
  owner.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  for (const auto& test : cases) {
    RecordedLog log;
    RawPeer hog(server.Port());
    Enter(hog, "Tower", "Hog");
    int actor = 0;
    ASSERT_TRUE(Pump([&] {
      for (const auto& [number, player] : owner.CurrentRoom()->Players)
        if (player.NickName == "Hog") actor = number;
      return actor != 0;
    })) << test.name;
    test.send(hog, actor);
    ASSERT_TRUE(PumpRaw(hog, [&] { return hog.disconnected; })) << test.name << ": not kicked";
    EXPECT_EQ(CauseFromServerReason(hog.reason), DisconnectCause::DisconnectByOperationLimit) << test.name;
    // The rest of the burst is already on its way when the first message is refused, so a count of
    // exactly one shows that the later ones do not log again. The recording is made anew for each
    // case.
    EXPECT_EQ(log.lines->Count("over its byte budget"), 1) << test.name;
    // The next case finds its actor by the same nickname, so this hog must be out of Ann's list
    // first.
    ASSERT_TRUE(Pump([&] { return owner.CurrentRoom()->PlayerCount() == 1; })) << test.name;
    EXPECT_TRUE(owner.InRoom()) << test.name;
  }
  // What the kicked clients stored went with them; the room keeps only its own properties.
  EXPECT_LT(server.Stats()->storedBytes.load(), 16u * 1024u);
}

TEST_F(BudgetTest, TheClientThatWouldPassTheRoomsOrTheServersBudgetIsRefused) {
  struct Case {
    const char* name;
    // Each case sets one of the two to 64 kB and leaves the other at its maximum, so just the one
    // under test can be passed.
    std::size_t roomBytes, serverBytes;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"the room's", 64 * 1024, kMaxServerBytes},
      {"the server's", kMaxRoomBytes, 64 * 1024},
  };
  // clang-format on
  const std::string text = Filler(4000);
  for (const auto& test : cases) {
    ServerOptions options;
    options.offenceLimit = 1000;
    options.budgets.client = 40 * 1024;
    options.budgets.room = test.roomBytes;
    options.budgets.server = test.serverBytes;
    StartServer(options);
    // The clients of the previous case belonged to the server that has just been replaced.
    clients.clear();
    NetworkClient& owner = Creator("Ann", "Tower");
    owner.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
    std::vector<std::unique_ptr<RawPeer>> peers;
    bool kicked = false;
    // Each stays within its own 40 kB; together they would pass 64 kB.
    for (int p = 0; p < 4 && !kicked; ++p) {
      const std::string nickname = "Peer" + std::to_string(p);
      peers.push_back(std::make_unique<RawPeer>(server.Port()));
      RawPeer& peer = *peers.back();
      Enter(peer, "Tower", nickname);
      int number = 0;
      ASSERT_TRUE(PumpRaw(peer, [&] {
        for (const auto& [n, player] : owner.CurrentRoom()->Players)
          if (player.NickName == nickname) number = n;
        return number != 0;
      })) << test.name;
      // Five objects of 4000 bytes are 20000 for each peer, half of its own 40960. Three peers
      // come to 60000 of the 65536 bytes, so the fourth one must be refused.
      for (int i = 1; i <= 5; ++i) peer.Send(Instantiate(number * kViewIdsPerActor + i, {text}));
      // Objects go out in order on the reliable channel, so when Ann has the fifth, the server has
      // accepted the four before it. The wait thus ends with this peer either kicked or fully
      // stored.
      Pump([&] {
        peer.Poll();
        return peer.disconnected || owner.FindView(number * kViewIdsPerActor + 5);
      });
      kicked = peer.disconnected;
    }
    EXPECT_TRUE(kicked) << test.name << " budget was passed";
    // Holds for both cases, as the budget under test is 64 kB in each: the object that would have
    // passed it must not have been added to the total.
    EXPECT_LE(server.Stats()->storedBytes.load(), 64u * 1024u) << test.name;
  }
}

// The stalled peer is still a member, so each call is queued for it, and without acknowledgements
// ENet cannot free the packets. Ann must see it leave and stay in the room herself.
TEST_F(RawPeerTest, AReceiverThatCannotKeepUpIsDroppedAndLogged) {
  ServerOptions options;
  options.budgets.queuedPerClient = 64 * 1024;
  StartServer(options);
  RecordedLog log;
  NetworkClient& owner = Creator("Ann", "Tower");
  owner.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  NetworkView* view =
      owner.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation())->GetComponent<NetworkView>();
  std::vector<std::string> left;
  owner.PlayerLeft.Add([&](const NetworkPlayer& p) { left.push_back(p.NickName); });
  RawPeer stalled(server.Port());
  Enter(stalled, "Tower", "Stalled");
  ASSERT_TRUE(Pump([&] { return owner.CurrentRoom()->PlayerCount() == 2; }));
  // From here the peer reads and acknowledges nothing; the calls pile up in its queue.
  const std::string text = Filler(2000);
  // 33 calls of 2000 bytes already make 66000, over the queue's 65536, so 60 leave ample margin.
  // The loop stops as soon as Ann sees the peer go.
  for (int i = 0; i < 60 && left.empty(); ++i) {
    view->Rpc("Hit", RpcTarget::Others, {text});
    runtime.Step();
  }
  EXPECT_TRUE(Pump([&] { return !left.empty(); })) << "the stalled peer stayed";
  EXPECT_GE(log.lines->Count("could not send"), 1);
  EXPECT_LE(server.Stats()->queuedBytes.load(), 64u * 1024u);
}

// Connect floods from many source ports of another address, while real clients connect.
class ConnectFloodTest : public RawPeerTest {};

TEST_F(ConnectFloodTest, FloodsOfConnectsLeaveTheSlotsToRealClients) {
  enum class Kind { Probes, ForgedCookies, NoHello };
  struct Case {
    const char* name;
    Kind kind;
    int peers;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"connects that never answer the challenge", Kind::Probes, 100},
      {"connects with made-up cookies", Kind::ForgedCookies, 100},
      {"peers that answer it and never say hello", Kind::NoHello, 80},
  };
  // clang-format on
  constexpr int kRealClients = 6;
  for (const auto& test : cases) {
    StartServer(ServerOptions{});
    ENetAddress serverAddress{};
    enet_address_set_host_ip(&serverAddress, "127.0.0.1");
    serverAddress.port = server.Port();
    std::vector<ENetHost*> bare;  // plain ENet hosts: they never read the challenge
    std::vector<std::unique_ptr<RawPeer>> halfOpen;
    // A fixed seed gives the same made-up cookies on each run.
    std::mt19937 random(7);
    for (int i = 0; i < test.peers; ++i) {
      ENetAddress local{};
      enet_address_set_host_ip(&local, "127.0.0.2");
      if (test.kind == Kind::NoHello) {
        halfOpen.push_back(std::make_unique<RawPeer>(server.Port(), kProtocolVersion, "127.0.0.2"));
        continue;
      }
      ENetHost* host = enet_host_create(&local, 1, kChannelCount, 0, 0);
      ASSERT_NE(host, nullptr);
      // The connect's data is what the server judges. A probe carries the version and asks for a
      // challenge; the forged kind sets the cookie bit over random bits, so it is checked as an
      // answer to a challenge.
      const std::uint32_t data = test.kind == Kind::Probes ? ProbeConnectData(kProtocolVersion)
                                                           : (static_cast<std::uint32_t>(random()) | kCookieBit);
      // This just queues the connect; it goes out when serviceFlood first services the host.
      enet_host_connect(host, &serverAddress, kChannelCount, data);
      bare.push_back(host);
    }
    // Keeps the flood alive while the real clients connect: servicing the bare hosts makes ENet
    // resend their connects. They drop what they receive unread.
    auto serviceFlood = [&] {
      ENetEvent event;
      for (ENetHost* host : bare)
        while (enet_host_service(host, &event, 0) > 0)
          if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      for (auto& peer : halfOpen) peer->Poll();
    };
    // The flood is under way before the real clients try.
    const auto floodFrom = std::chrono::steady_clock::now();
    Pump([&] {
      serviceFlood();
      return std::chrono::steady_clock::now() - floodFrom > std::chrono::milliseconds(300);
    });
    clients.clear();
    for (int i = 0; i < kRealClients; ++i) {
      NetworkClient& c = AddClient("Real" + std::to_string(i));
      c.ConnectUsingSettings();
    }
    const bool allIn = Pump(
        [&] {
          serviceFlood();
          return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->IsConnectedAndReady(); });
        },
        8);
    int joined = 0;
    // Counted again so that a failure tells how many got in, not just that one did not.
    for (const auto& c : clients) joined += c->IsConnectedAndReady() ? 1 : 0;
    EXPECT_TRUE(allIn) << test.name << ": " << joined << " of " << kRealClients << " real clients joined";
    int holding = 0;
    // Counts the half-open peers that hold a slot now. Those already cut off for not saying hello
    // no longer count, so the limit applies to one moment and not to the whole run.
    for (const auto& peer : halfOpen) holding += peer->connected && !peer->disconnected ? 1 : 0;
    EXPECT_LE(holding, kMaxPendingPerAddress) << test.name << ": slots held without a hello";
    for (ENetHost* host : bare) {
      // Checked for each bare host: a sender that ignores the challenge must not get more bytes
      // back than it sent, or the server could be used to amplify traffic. The half-open peers are
      // not part of this list.
      EXPECT_LE(host->totalReceivedData, host->totalSentData) << test.name << ": more bytes back than sent";
      enet_host_destroy(host);
    }
    clients.clear();
  }
}

TEST_F(ConnectFloodTest, PeersThatNeverFinishConnectingLoseTheirSlotQuickly) {
  ServerOptions options;
  options.handshakeTimeoutMs = 300;
  StartServer(options);
  std::vector<std::unique_ptr<RawPeer>> halfOpen;
  // Exactly as many peers as one address may have waiting, so the cap turns none of them away and
  // the time-out has to free each slot.
  for (int i = 0; i < kMaxPendingPerAddress; ++i)
    halfOpen.push_back(std::make_unique<RawPeer>(server.Port(), kProtocolVersion, "127.0.0.3"));
  // Each echoes its cookie once and then hears nothing more, so ENet's handshake never ends.
  for (auto& peer : halfOpen) {
    // Polls this one peer, and just until it has answered the challenge; the peers before it are
    // already silent.
    ASSERT_TRUE(PumpRaw(*peer, [&] { return peer->Answered(); }));
    // The answer may still be queued, and the peer is not serviced again, so it must be put on the
    // wire here.
    enet_host_flush(peer->Host());
  }
  // Pumps without polling the peers. Each slot let go counts as a kick, so the counter must reach
  // the number of peers.
  EXPECT_TRUE(Pump([&] { return server.Stats()->kickedPeers.load() == halfOpen.size(); }))
      << server.Stats()->kickedPeers.load() << " of " << halfOpen.size() << " let go";
}

// Locked rooms cost a hash each: one client's loop of them must not hold up the others.
class LockedRoomTest : public RawPeerTest {
 protected:
  void SetUp() override {
    ServerOptions options;
    // The peers of these tests share one address, twelve creators and an ordinary client among
    // them, so the per-address limits are raised to 20.
    options.maxPendingPerAddress = 20;
    options.maxPeersPerAddress = 20;
    options.passwordTryWindowMs = 60000;  // every guess of a test counts, however slow the machine
    options.sendTap = [sent = sent](const char* data, std::size_t size) {
      MessageReader m;
      std::string error;
      // Bytes that do not parse as one message, such as a fragment, are skipped. What is kept is
      // the order in which the server sent its answers.
      if (!m.Parse(data, size, error)) return;
      std::lock_guard lock(sent->mutex);
      sent->types.push_back(m.Type());
    };
    StartServer(options);
  }
  struct Sent {
    std::mutex mutex;
    std::vector<MessageType> types;
  };
  std::shared_ptr<Sent> sent = std::make_shared<Sent>();
};

TEST_F(LockedRoomTest, OthersAreAnsweredWhileLockedRoomsAreHashed) {
  constexpr int kCreators = 12;  // about 100 ms of hashing on the pool
  std::vector<std::unique_ptr<RawPeer>> creators;
  for (int i = 0; i < kCreators; ++i) {
    creators.push_back(std::make_unique<RawPeer>(server.Port()));
    Greet(*creators.back(), "Loop" + std::to_string(i));
  }
  // Connected but not yet in the lobby, so the JoinedLobby found in the recording below is the
  // answer to her request.
  NetworkClient& other = Connected("Olga");
  // Every creator's locked room, then the other client's request, in that order on the wire.
  for (int i = 0; i < kCreators; ++i)
    creators[static_cast<std::size_t>(i)]->Send(CreateRoom("L" + std::to_string(i), "secret"));
  other.JoinLobby();
  ASSERT_TRUE(Pump([&] {
    for (auto& p : creators) p->Poll();
    return other.InLobby() && std::all_of(creators.begin(), creators.end(),
                                          [](const auto& p) { return p->Received(MessageType::JoinedRoom); });
  }));
  std::lock_guard lock(sent->mutex);
  const auto lobby = std::find(sent->types.begin(), sent->types.end(), MessageType::JoinedLobby);
  // Counts the rooms announced before the lobby answer. If hashing held up the server's thread,
  // all 12 creates, sent earlier, would come first and the count would be 12.
  const auto created = std::count(sent->types.begin(), lobby, MessageType::RoomCreated);
  EXPECT_LT(created, kCreators) << "the other client waited for every hash";
}

// Tests two limits in turn: how many locked rooms one client may create in a window, and how many
// wrong passwords one room takes from all addresses together.
TEST_F(LockedRoomTest, LockedRoomsPerClientAndWrongPasswordsPerRoomAreThrottled) {
  RawPeer looper(server.Port());
  Greet(looper, "Looper");
  int made = 0;
  for (int i = 0; i < kLockedRoomsPerWindow + 1; ++i) {
    looper.Send(CreateRoom("Loop" + std::to_string(i), "secret"));
    ASSERT_TRUE(PumpRaw(looper, [&] {
      // RoomCreated stays in the list from earlier rounds, so a new one shows only as a count
      // above the rooms made so far. A failure ends the wait as well.
      return static_cast<int>(std::count(looper.received.begin(), looper.received.end(), MessageType::RoomCreated)) >
                 made ||
             !looper.failures.empty();
    }));
    if (!looper.failures.empty()) break;
    ++made;
    // The creator is inside its new room and has to leave before it can create another. The leave
    // needs no wait, as the reliable channel delivers it before the next create.
    looper.Send(MessageWriter(MessageType::LeaveRoom, 1).Bool(false));
  }
  EXPECT_EQ(made, kLockedRoomsPerWindow);
  EXPECT_EQ(looper.failures, std::vector<ErrorCode>{ErrorCode::Throttled});

  // Guesses at one room from many addresses, each under its own address's limit.
  NetworkClient& owner = Connected("Owner");
  RoomOptions locked;
  locked.Password = "right";
  owner.CreateRoom("Vault", locked);
  ASSERT_TRUE(Pump([&] { return owner.InRoom(); }));
  std::vector<std::unique_ptr<RawPeer>> guessers;
  // One guess fewer than an address may make, so that limit is not reached and each throttled
  // answer comes from the room's own.
  const int perAddress = kPasswordTriesPerSecond - 1;
  // The division rounds down, so one address more takes the total past the room's limit. With
  // limits of, say, 9 per address and 30 per room, 8 guesses from each of 30 / 8 + 1 = 4 addresses
  // make 32, of which 2 must be throttled.
  const int addresses = kPasswordTriesPerRoomPerSecond / perAddress + 1;
  std::vector<ErrorCode> answers;
  for (int a = 0; a < addresses; ++a) {
    const std::string from = "127.0.0." + std::to_string(10 + a);
    guessers.push_back(std::make_unique<RawPeer>(server.Port(), kProtocolVersion, from.c_str()));
    RawPeer& guesser = *guessers.back();
    Greet(guesser, "Guess" + std::to_string(a));
    for (int g = 0; g < perAddress; ++g) {
      MessageWriter join(MessageType::JoinRoom, 4);
      join.String("Vault").String("wrong-" + std::to_string(g)).Bool(false).Table({});
      guesser.Send(join);
      // Waits for each answer before the next guess, so the guesses are counted one by one and the
      // first ones up to the room's limit get WrongPassword.
      ASSERT_TRUE(PumpRaw(guesser, [&] { return static_cast<int>(guesser.failures.size()) == g + 1; }));
    }
    answers.insert(answers.end(), guesser.failures.begin(), guesser.failures.end());
  }
  const auto wrong = std::count(answers.begin(), answers.end(), ErrorCode::WrongPassword);
  const auto throttled = std::count(answers.begin(), answers.end(), ErrorCode::TooManyPasswordTries);
  EXPECT_EQ(wrong, kPasswordTriesPerRoomPerSecond);
  EXPECT_EQ(throttled, static_cast<long>(answers.size()) - kPasswordTriesPerRoomPerSecond);
}

// Replies larger than a packet: a room's snapshot for a late joiner and a lobby of many rooms.
TEST_F(RawPeerTest, ALateJoinerOfALargeRoomReceivesAllOfIt) {
  NetworkClient& owner = Creator("Ann", "Big");
  // A hook that answers any path with a bare object; the ids come from the views on the objects
  // Instantiate returns.
  owner.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  const std::string text = Filler(3500);
  constexpr int kViews = 60;  // about 210 kB of object data in the snapshot
  std::vector<int> ids;
  for (int i = 0; i < kViews; ++i)
    ids.push_back(owner.Instantiate("Prefabs/Character", Vector3(static_cast<float>(i)), IdentityRotation(), {text})
                      ->GetComponent<NetworkView>()
                      ->ViewId());
  // Serves as a fence as well as content: it is sent after the objects, and it adds 3000 bytes to
  // what the late joiner must receive.
  owner.SetRoomProperties({{"map", Filler(3000, 'm')}});
  // The server answers in order: its echo of the property comes after every object.
  ASSERT_TRUE(Pump([&] { return owner.CurrentRoom()->CustomProperties.count("map") == 1; }));
  NetworkClient& late = AddClient("Late");
  // Set before the join, because the room's objects are created from the snapshot as she enters.
  late.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  ASSERT_TRUE(late.ConnectUsingSettings());
  ASSERT_TRUE(Pump([&] { return late.IsConnectedAndReady(); }));
  late.JoinRoom("Big");
  ASSERT_TRUE(Pump([&] { return late.InRoom(); })) << "the late joiner never received the room";
  // Checks each id by itself, so a missing or damaged part of the joined snapshot shows up as the
  // views it held.
  for (int id : ids) EXPECT_NE(late.FindView(id), nullptr) << "view " << id;
  EXPECT_EQ(late.CurrentRoom()->CustomProperties.count("map"), 1u);
  EXPECT_FALSE(late.IsMasterClient());
}

TEST_F(RawPeerTest, ALargeLobbyListsEveryRoom) {
  ServerOptions options;
  // The 40 owners and the browser come from one address, so both per-address limits are raised
  // above 41.
  options.maxPeersPerAddress = 64;
  options.maxPendingPerAddress = 64;
  StartServer(options);
  constexpr int kRooms = 40;  // each listed with about 3.5 kB: some 140 kB of list
  std::vector<std::unique_ptr<RawPeer>> owners;
  for (int i = 0; i < kRooms; ++i) owners.push_back(std::make_unique<RawPeer>(server.Port()));
  ASSERT_TRUE(Pump([&] {
    for (auto& p : owners) p->Poll();
    return std::all_of(owners.begin(), owners.end(), [](const auto& p) { return p->connected; });
  }));
  for (int i = 0; i < kRooms; ++i) {
    RawPeer& p = *owners[static_cast<std::size_t>(i)];
    // Hello and create go out back to back, as the reliable channel keeps their order.
    p.Send(Hello("Owner" + std::to_string(i)));
    p.Send(CreateRoom("Room" + std::to_string(i), "", {{"about", Filler(3500)}}, {"about"}));
  }
  ASSERT_TRUE(Pump([&] {
    for (auto& p : owners) p->Poll();
    return std::all_of(owners.begin(), owners.end(),
                       [](const auto& p) { return p->Received(MessageType::JoinedRoom); });
  }));
  // Enters the lobby after the rooms exist, so she has to be sent the whole list, which does not
  // fit one packet.
  NetworkClient& browser = InLobby("Browser");
  EXPECT_TRUE(Pump([&] {
    // The owners must still be polled, or their connections would time out and their rooms leave
    // the list.
    for (auto& p : owners) p->Poll();
    return static_cast<int>(browser.RoomList().size()) == kRooms;
  })) << browser.RoomList().size()
      << " rooms listed";
}

TEST_F(HostileTest, RefusalLinesAreRateLimited) {
  Creator("Ann", "Tower");
  RecordedLog log;
  RawPeer raw(server.Port());
  Enter(raw, "Tower");
  constexpr int kRefusals = 300;
  const auto before = server.Stats()->refusedMessages.load();
  for (int i = 0; i < kRefusals; ++i) raw.Send(Raw({kProtocolVersion, 0x91, 0x3f}));
  ASSERT_TRUE(PumpRaw(raw, [&] { return server.Stats()->refusedMessages.load() == before + kRefusals; }));
  // The held-back count is written once its second is over.
  ASSERT_TRUE(Pump([&] { return log.lines->Count("lines held back") > 0; }, 3));
  // The burst may straddle two one-second windows, each with its own allowance of lines, hence
  // twice the limit. All 300 refusals are still counted in the stats.
  EXPECT_LE(log.lines->Count("server: refused"), ServerOptions{}.logLinesPerSecond * 2);
}

// The peer asks for 2500 ms where the server uses 1000. The accepted range of 1900 to 2800 ms lies
// wholly beyond the 1300 ms by which the server's own time-out would have struck, so the two
// cannot be confused.
TEST_F(SilentPeerTest, TheServerWaitsForAClientAsLongAsTheClientAsked) {
  constexpr std::uint32_t kAskedMs = 2500;  // longer than the server's own kSilenceTimeoutMs
  RawPeer crashed(server.Port());
  Enter(crashed, "Climb");
  MessageWriter settings(MessageType::ConnectionSettings, 2);
  settings.Int(static_cast<int>(kAskedMs)).Int(kDefaultSendRate);
  crashed.Send(settings);
  ASSERT_TRUE(PumpRaw(crashed, [&] { return ActorOf("Mallory") != 0; }));
  // Let the settings arrive and be acknowledged before going silent.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  // The condition is just the clock, so this polls the peer for 100 ms.
  ASSERT_TRUE(PumpRaw(crashed, [&] { return std::chrono::steady_clock::now() > until; }));

  const auto silentFrom = std::chrono::steady_clock::now();
  ASSERT_TRUE(Pump([&] { return !left.empty(); }, 4));
  const double ms = MsSince(silentFrom);
  EXPECT_GT(ms, kAskedMs - 600.0) << "dropped at the server's own time-out, not the client's";
  EXPECT_LT(ms, kAskedMs + 300.0) << "noticed late";
  EXPECT_EQ(server.Stats()->refusedMessages.load(), 0u) << "the settings were refused";
}

// A server served on the test's thread with a hand-stepped clock: each pass is one tick of
// kPassMs, so waits are counted in passes. The tap records every view update batch sent.
class ViewRateTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kPassMs = 10;
  static constexpr int kSendRate = 20;  // a 50 ms send interval: five passes
  // 1000 / 20 = 50 ms, a whole number of passes; the tests' pass counts rely on that.
  static constexpr std::uint64_t kIntervalMs = 1000 / kSendRate;

  // One ViewUpdateEvents message, so one receiver's share of one send tick. The two vectors run in
  // parallel, one entry for each update.
  struct Batch {
    std::uint64_t sentAtMs = 0;
    std::vector<int> viewIds;
    std::vector<std::uint8_t> firstBytes;  // the first byte of each update, which tells them apart
  };

  void SetUp() override {
    ServerOptions options;
    options.port = 0;
    options.sendRate = kSendRate;
    // The server reads the fixture's own counter, so no time passes for its timers except in Pass.
    // This needs no lock because the server runs on this thread.
    options.clock = [this] { return now; };
    options.sendTap = [this](const char* data, std::size_t size) { Record(data, size); };
    server = std::make_unique<RoomServer>(options);
    ASSERT_TRUE(server->Start());
    for (int i = 0; i < 3; ++i) peers.push_back(std::make_unique<RawPeer>(server->Port()));
    for (int i = 0; i < 3; ++i) {
      RawPeer& p = *peers[static_cast<std::size_t>(i)];
      ASSERT_TRUE(Serve([&] { return p.connected; }));
      MessageWriter hello(MessageType::Hello, 3);
      hello.String("P" + std::to_string(i)).String("1.0").String("view-rate-token-" + std::to_string(i));
      p.Send(hello);
      if (i == 0) {
        p.Send(CreateRoom("Rate"));
      } else {
        MessageWriter join(MessageType::JoinRoom, 4);
        join.String("Rate").String("").Bool(false).Table({});
        p.Send(join);
      }
      // Each peer is in the room before the next asks, which fixes the actor numbers at 1, 2 and
      // 3.
      ASSERT_TRUE(Serve([&] { return p.Received(MessageType::JoinedRoom); }));
    }
    // The creator is actor 1 and master: it moves the scene's views (ids below kViewIdsPerActor).
    peers[0]->KeepEveryUnreliablePacket();
    batches.clear();
  }
  void TearDown() override {
    peers.clear();
    // Closes the host while `batches` still exists: the tap writes to it, and as a later member it
    // is destroyed before the server.
    server->Kill();
  }

  // Serves passes without moving the clock until the condition holds; false after many.
  bool Serve(const std::function<bool()>& condition) {
    // The limit is a number of passes, since the hand-stepped clock stands still here. A condition
    // that is always false makes this a plain wait for traffic to arrive.
    for (int pass = 0; pass < 20000; ++pass) {
      server->Service(0);
      for (auto& p : peers) p->Poll();
      if (condition()) return true;
    }
    return false;
  }
  // One pass of kPassMs.
  void Pass() {
    // The clock moves before the server is served, so an update sent between two passes is first
    // handled 10 ms after the time noted for it.
    now += kPassMs;
    server->Service(0);
    for (auto& p : peers) p->Poll();
  }
  // The list holds pairs of view id and bytes, so one update has an array header of 2. The tag
  // goes in the first byte, where Record picks it up.
  void SendUpdate(int viewId, std::uint8_t tag) {
    const std::uint8_t payload[4] = {tag, 0, 0, 0};
    MessageWriter w(MessageType::ViewUpdates, 1);
    w.ArrayHeader(2).Int(viewId).Bytes(payload, sizeof payload);
    peers[0]->Send(w, kUnreliableChannel);
  }
  void Record(const char* data, std::size_t size) {
    MessageReader m;
    std::string error;
    if (!m.Parse(reinterpret_cast<const std::uint8_t*>(data), size, error)) return;
    // Marks the position in `batches` from which a batch was sent after the destroy. The event may
    // go to several receivers, and the last one sets the value.
    if (m.Type() == MessageType::DestroyEvent) destroyedAtBatch = static_cast<int>(batches.size());
    if (m.Type() != MessageType::ViewUpdateEvents) return;
    Batch batch{now, {}, {}};
    const auto& list = m.Field(0).via.array;
    // Steps through the pairs; the test on i + 1 keeps it from reading past the end of a list of
    // odd length.
    for (std::uint32_t i = 0; i + 1 < list.size; i += 2) {
      int viewId = 0;
      std::vector<std::uint8_t> bytes;
      ReadInt(list.ptr[i], viewId);
      ReadBytes(list.ptr[i + 1], bytes, kMaxBinaryBytes);
      batch.viewIds.push_back(viewId);
      batch.firstBytes.push_back(bytes.empty() ? 0 : bytes[0]);
    }
    batches.push_back(batch);
  }

  std::uint64_t now = 1000;
  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<RawPeer>> peers;
  std::vector<Batch> batches;
  // Stays at -1 until a destroy has been sent, so 0 can mean that it went out before the first
  // batch.
  int destroyedAtBatch = -1;
};

TEST_F(ViewRateTest, UpdatesReachEachReceiverWithinOneSendIntervalWhateverTheirPhase) {
  // Arrivals at every pass of the interval, over a few intervals.
  for (std::uint8_t k = 1; k <= 12; ++k) {
    batches.clear();
    SendUpdate(1, k);
    const std::uint64_t sentAt = now;
    // Limits the wait to 20 passes, 200 ms or four intervals, so a lost update fails the count
    // check instead of hanging.
    int passes = 0;
    while (batches.size() < 2 && passes < 20) Pass(), ++passes;
    ASSERT_EQ(batches.size(), 2u) << "update " << int(k) << " reached both receivers";
    for (const Batch& b : batches) {
      // Holds for each receiver on its own, and the check below it wants this update alone in the
      // batch, since the loop waits for both before sending the next.
      EXPECT_LE(b.sentAtMs - sentAt, kIntervalMs) << "update " << int(k) << " waited past one send interval";
      EXPECT_EQ(b.firstBytes, std::vector<std::uint8_t>{k});
    }
  }
}

TEST_F(ViewRateTest, UpdatesOfOneIntervalGoAsOneBatchPerReceiverInArrivalOrder) {
  // Line the updates up just after a tick, then send one each pass for the rest of the interval.
  SendUpdate(1, 99);
  while (batches.empty()) Pass();
  batches.clear();
  // 50 / 10 - 1 = 4 updates, one for each pass before the fifth, on which the next tick falls.
  const int perInterval = static_cast<int>(kIntervalMs / kPassMs) - 1;
  std::vector<int> views;
  std::vector<std::uint8_t> tags;
  for (int i = 0; i < perInterval; ++i) {
    // The ids alternate 1, 2, 1, 2, so each view gets two updates in one interval. Both must be
    // kept, giving tags 1, 2, 3, 4 in the batch and not just the newest for each view.
    const int viewId = 1 + i % 2;
    SendUpdate(viewId, static_cast<std::uint8_t>(i + 1));
    views.push_back(viewId);
    tags.push_back(static_cast<std::uint8_t>(i + 1));
    Pass();
  }
  // Three more passes make seven, 70 ms in all: past the tick at 50 ms but short of the one at
  // 100, so a split batch would show as more than two.
  for (int i = 0; i < 3; ++i) Pass();
  ASSERT_EQ(batches.size(), 2u) << "one batch for each of the two receivers";
  for (const Batch& b : batches) {
    EXPECT_EQ(b.viewIds, views);
    EXPECT_EQ(b.firstBytes, tags);
  }
  // Counted for each receiver: 2 * 4 for the batch and 2 for the update that lined up the tick, 10
  // in all.
  EXPECT_EQ(server->Stats().relayedViewUpdates, 2u * static_cast<unsigned>(perInterval) + 2u);
}

TEST_F(ViewRateTest, EachReceiverGetsItsUpdatesAtTheSendRateItAsked) {
  // The third peer watches an ad: it asks for a quarter of the server's rate.
  MessageWriter settings(MessageType::ConnectionSettings, 2);
  // The first number is the time-out in ms, the second the rate: 20 / 4 = 5 per second, one batch
  // every 200 ms.
  settings.Int(10000).Int(kSendRate / 4);
  peers[2]->Send(settings);
  Serve([] { return false; });  // the settings arrive
  batches.clear();
  const int passes = static_cast<int>(1000 / kPassMs);  // one second
  // An update on each of the 100 passes means something is waiting at every tick, so the number of
  // batches shows the rates: 20 + 5 = 25.
  for (int i = 0; i < passes; ++i) {
    SendUpdate(1, static_cast<std::uint8_t>(i));
    Pass();
  }
  // The second peer at 20 per s, the third at 5 per s (one tick either way for the phase).
  EXPECT_NEAR(static_cast<double>(batches.size()), kSendRate + kSendRate / 4, 2);
}

TEST_F(ViewRateTest, AWaitingUpdateOfADestroyedViewIsNotSentAfterTheDestroy) {
  const int viewId = kViewIdsPerActor + 1;  // actor 1's first object
  peers[0]->Send(Instantiate(viewId, {}));
  // Lets the server take in the object first, so that the update below belongs to a known view.
  Pass();
  SendUpdate(viewId, 7);
  MessageWriter destroy(MessageType::Destroy, 1);
  destroy.Int(viewId);
  // Update and destroy reach the server in the same pass, while the update may still be waiting
  // for its receivers' next tick.
  peers[0]->Send(destroy);
  // 100 ms are two send intervals, enough for a waiting update to have gone out if the destroy had
  // not removed it.
  for (int i = 0; i < 10; ++i) Pass();
  ASSERT_GE(destroyedAtBatch, 0) << "the destroy went out";
  for (std::size_t i = static_cast<std::size_t>(destroyedAtBatch); i < batches.size(); ++i)
    EXPECT_EQ(std::count(batches[i].viewIds.begin(), batches[i].viewIds.end(), viewId), 0)
        << "an update of the destroyed view followed its destroy";
}

}  // namespace
}  // namespace Engine::Net
