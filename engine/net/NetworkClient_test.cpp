/*
 * Drives network clients frame by frame against a room server, an embedded server or no server at
 * all. The NetTest cases take their clients from the fixture, make a request and Pump until a
 * callback or a changed state shows the answer, because callbacks are raised only while frames
 * run. A change made by one client reaches the others through their own messages, so what another
 * client sees gets a wait of its own. The last three tests build their own Runtime and clients:
 * one for offline mode, two for a loopback port where an embedded server starts or finds the port
 * taken.
 */
#include "engine/net/NetworkClient.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/RoomServer.h"
#include "engine/net/TransformSync.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Net {
namespace {

using Testing::NetTest;

// Follows one room from the lobby's listing to its membership, and with it the two audiences of
// room properties: the lobby sees the keys named for it, a player in the room sees the rest too.
TEST_F(NetTest, LobbyListsRoomsAndPlayersMeetInOne) {
  RoomOptions options;
  options.MaxPlayers = 3;
  options.CustomRoomProperties = {{"mode", 2}, {"hidden", "x"}};
  options.CustomRoomPropertiesForLobby = {"mode", "pass"};
  NetworkClient& a = Creator("Ann", "Alpha", options);
  NetworkClient& b = InLobby("Bob");
  ASSERT_TRUE(Pump([&] { return b.RoomList().size() == 1; }));
  const RoomInfo& listed = b.RoomList()[0];
  EXPECT_EQ(listed.Name, "Alpha");
  EXPECT_EQ(listed.PlayerCount, 1);
  EXPECT_EQ(listed.MaxPlayers, 3);
  // "pass" is named for the lobby but not among the room's properties, and still has to appear as
  // a key; "hidden" is set but not named, so the exact comparison fails if it leaks into the
  // listing.
  EXPECT_EQ(listed.CustomProperties, (PropertyTable{{"mode", 2}, {"pass", ""}})) << "only lobby-listed properties";

  std::vector<std::string> entered;
  a.PlayerEntered.Add([&](const NetworkPlayer& p) { entered.push_back(p.NickName); });
  int joined = 0;
  b.JoinedRoom.Add([&] { ++joined; });
  b.JoinRoom("Alpha");
  // Bob's join and Ann's notice of it travel to different clients and may land in different
  // frames, so the wait covers both before either side is checked.
  ASSERT_TRUE(Pump([&] { return joined == 1 && entered.size() == 1; }));
  EXPECT_EQ(entered[0], "Bob");
  EXPECT_EQ(b.CurrentRoom()->PlayerCount(), 2);
  EXPECT_EQ(b.MasterClient()->NickName, "Ann");
  EXPECT_FALSE(b.IsMasterClient());
  EXPECT_EQ(b.CurrentRoom()->CustomProperties.at("hidden"), PropertyValue("x"));
}

// Sets up one room for each reason to refuse, then sends a single client through all the refusals.
// Using the same client throughout also shows that a refusal does not block its next request.
TEST_F(NetTest, RefusedCreatesAndJoinsReportTheirCode) {
  RoomOptions one;
  // The creator takes the only place, so the room is full without a second player.
  one.MaxPlayers = 1;
  Creator("Full", "Full", one);
  RoomOptions closed;
  closed.IsOpen = false;
  Creator("Closed", "Closed", closed);
  RoomOptions locked;
  locked.Password = "right-one";
  Creator("Locked", "Locked", locked);

  struct Case {
    bool create;
    const char* room;
    const char* password;
    ErrorCode expected;
  };
  const Case cases[] = {
      {true, "Full", "", ErrorCode::RoomNameExists},        {false, "Full", "", ErrorCode::RoomFull},
      {false, "Closed", "", ErrorCode::RoomClosed},         {false, "Nowhere", "", ErrorCode::RoomNotFound},
      {false, "Locked", "wrong", ErrorCode::WrongPassword},
  };
  NetworkClient& c = Connected("Cid");
  for (const auto& test : cases) {
    std::optional<ErrorCode> code;
    std::string message;
    auto onFail = [&](ErrorCode e, const std::string& m) { code = e, message = m; };
    auto h1 = c.CreateRoomFailed.Add(onFail);
    auto h2 = c.JoinRoomFailed.Add(onFail);
    test.create ? c.CreateRoom(test.room) : c.JoinRoom(test.room, test.password);
    ASSERT_TRUE(Pump([&] { return code.has_value(); })) << test.room;
    EXPECT_EQ(*code, test.expected) << test.room;
    EXPECT_EQ(message, ErrorCodeMessage(test.expected));
    EXPECT_TRUE(c.IsConnectedAndReady()) << "a refusal leaves the client ready";
    // The handlers capture this iteration's code and message by reference. Left registered, they
    // would write to dead variables when the next case fails.
    c.CreateRoomFailed.Remove(h1);
    c.JoinRoomFailed.Remove(h2);
  }
  // The same room that refused "wrong" lets the client in with the right password, so the earlier
  // refusal came from the password and not from the room.
  c.JoinRoom("Locked", "right-one");
  EXPECT_TRUE(Pump([&] { return c.InRoom(); }));
}

// Asks for a random room twice: first with no room on the server, which has to fail with its own
// code through JoinRoomFailed, then with one locked and one open room.
TEST_F(NetTest, JoinRandomPicksAnOpenUnlockedRoom) {
  NetworkClient& c = Connected("Cid");
  std::optional<ErrorCode> code;
  c.JoinRoomFailed.Add([&](ErrorCode e, const std::string&) { code = e; });
  c.JoinRandomRoom();
  ASSERT_TRUE(Pump([&] { return code.has_value(); }));
  EXPECT_EQ(*code, ErrorCode::NoRandomMatchFound);

  RoomOptions locked;
  locked.Password = "pw12";
  // The locked room is created first, so a server that handed out the oldest room without looking
  // at passwords would not bring the client into "Open".
  Creator("L", "Locked", locked);
  Creator("O", "Open");
  c.JoinRandomRoom();
  ASSERT_TRUE(Pump([&] { return c.InRoom(); }));
  EXPECT_EQ(c.CurrentRoom()->Name, "Open");
}

// Sends player and room properties in opposite directions between two players while a third client
// watches the room from the lobby, then removes a property again.
TEST_F(NetTest, PropertiesReachEveryoneAndTheLobby) {
  RoomOptions options;
  options.CustomRoomPropertiesForLobby = {"stage"};
  NetworkClient& a = Creator("Ann", "Props", options);
  NetworkClient& b = Joiner("Bob", "Props");
  NetworkClient& watcher = InLobby("Lobby");

  std::vector<std::pair<std::string, PropertyTable>> seenByB;
  b.PlayerPropertiesUpdated.Add(
      [&](const NetworkPlayer& p, const PropertyTable& t) { seenByB.emplace_back(p.NickName, t); });
  PropertyTable roomSeenByA;
  a.RoomPropertiesUpdated.Add([&](const PropertyTable& t) { roomSeenByA = t; });

  a.SetLocalPlayerProperties({{"look", PropertyTable{{"hat", 3}}}, {"IsWatchingAd", true}});
  // Bob did not create the room, so this also covers room properties set by a player who is not
  // its master client.
  b.SetRoomProperties({{"stage", 4}, {"MasterWatchingAd", false}});
  ASSERT_TRUE(Pump([&] { return !seenByB.empty() && !roomSeenByA.empty(); }));
  EXPECT_EQ(seenByB[0].first, "Ann");
  EXPECT_EQ(seenByB[0].second.at("IsWatchingAd"), PropertyValue(true));
  // The callback carries the changes, while the player's record in the room holds the merged
  // result. Both are checked, here with a nested table that has to arrive with its contents.
  EXPECT_EQ(b.CurrentRoom()->FindPlayer(a.LocalActorNumber())->CustomProperties.at("look"),
            PropertyValue(PropertyTable{{"hat", 3}}));
  EXPECT_EQ(roomSeenByA.at("stage"), PropertyValue(4));
  ASSERT_TRUE(
      Pump([&] { return watcher.RoomList().size() == 1 && watcher.RoomList()[0].CustomProperties.count("stage"); }));
  // Both room properties were set in one call, but only "stage" was named for the lobby.
  EXPECT_EQ(watcher.RoomList()[0].CustomProperties.count("MasterWatchingAd"), 0u);

  // A null value removes the property.
  seenByB.clear();
  a.SetLocalPlayerProperties({{"IsWatchingAd", PropertyValue()}});
  // The log was emptied before the request, so this wait ends on the removal's own callback and
  // not on the one from the first change.
  ASSERT_TRUE(Pump([&] { return !seenByB.empty(); }));
  EXPECT_EQ(b.CurrentRoom()->FindPlayer(a.LocalActorNumber())->CustomProperties.count("IsWatchingAd"), 0u);
}

// Gives every instantiated object a transform sync and records the calls it receives.
struct CallLog {
  std::vector<std::string> entries;  // "<client>:<method>:<sender>:<argument>"
};

// Installs a hook that builds a bare object with a view and a transform sync, so no template is
// needed. It must be set before the client instantiates or joins a room with objects, since copies
// are made through it. With a log, each object also answers "Hit"; the handlers keep the pointer,
// so the log has to outlive the calls. The hook ignores the pose it is given, which leaves placing
// the object to the client and the sync.
void UseSyncedObjects(NetworkClient& client, const std::string& name, CallLog* log) {
  client.SetInstantiateHook([&client, name, log](const std::string& path, Vector3, Quaternion) {
    GameObject* object = GameObject::Create(path);
    auto* view = object->AddComponent<NetworkView>();
    object->AddComponent<TransformSync>()->SetInterpolationTime(0.05f);
    if (log)
      view->RegisterRpc("Hit", [name, log](const PropertyArray& args, const RpcInfo& info) {
        int amount = 0;
        args.at(0).TryGetInt(amount);
        // An entry is made of client, sender and argument: a call with argument 1 from actor 4
        // that runs on client b is logged as "b:4:1".
        log->entries.push_back(name + ":" + std::to_string(info.SenderActor) + ":" + std::to_string(amount));
      });
    return object;
  });
}

// Makes the object before the other two join, so the calls run on copies that late joiners
// received, then checks for each target which clients ran the call and which did not.
TEST_F(NetTest, RemoteCallsReachTheirTargets) {
  CallLog log;
  NetworkClient& a = Creator("Ann", "Calls");
  UseSyncedObjects(a, "a", &log);
  GameObject* object = a.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation());
  ASSERT_NE(object, nullptr);
  const int viewId = object->GetComponent<NetworkView>()->ViewId();
  NetworkClient& b = Connected("Bob");
  NetworkClient& c = Connected("Cid");
  UseSyncedObjects(b, "b", &log);
  UseSyncedObjects(c, "c", &log);
  // Being in the room is not enough: a call can only run where the view exists, so each joiner is
  // also waited on until it has its copy.
  for (NetworkClient* late : {&b, &c}) {
    late->JoinRoom("Calls");
    ASSERT_TRUE(Pump([&] { return late->InRoom() && late->FindView(viewId); }));
  }
  const int aActor = a.LocalActorNumber(), cActor = c.LocalActorNumber();

  struct Case {
    const char* name;
    NetworkClient* caller;
    RpcTarget target;
    int targetActor;
    std::vector<std::string> expected;  // sorted
  };
  const std::string fromA = std::to_string(aActor), fromB = std::to_string(b.LocalActorNumber());
  // Actor numbers are read from the clients instead of being assumed. The last case is called by
  // Bob, who is not the master client, so the call has to cross to Ann and must not run on Bob
  // himself.
  const std::vector<Case> cases = {
      {"all", &a, RpcTarget::All, 0, {"a:" + fromA + ":1", "b:" + fromA + ":1", "c:" + fromA + ":1"}},
      {"others", &a, RpcTarget::Others, 0, {"b:" + fromA + ":1", "c:" + fromA + ":1"}},
      {"one player", &a, RpcTarget::Player, cActor, {"c:" + fromA + ":1"}},
      {"master client", &b, RpcTarget::MasterClient, 0, {"a:" + fromB + ":1"}},
  };
  for (const auto& test : cases) {
    log.entries.clear();
    test.caller->SendRpc(*test.caller->FindView(viewId), "Hit", test.target, test.targetActor, {1}, false);
    // The result is left unchecked on purpose: if too few calls arrive, the comparison below fails
    // and shows which ones are missing.
    Pump([&] { return log.entries.size() >= test.expected.size(); }, 3);
    runtime.RunFrames(5);  // nothing else may arrive
    // The order in which different clients run the same call is not fixed, so the log is sorted to
    // match the sorted expectations.
    std::sort(log.entries.begin(), log.entries.end());
    EXPECT_EQ(log.entries, test.expected) << test.name;
  }
}

// Takes one object through its whole life on other clients: creation at the owner's pose,
// movement, a late joiner's copy, and removal both with the object alone and with its owner.
TEST_F(NetTest, CopiesFollowTheOwnersTransformAndLeaveWithTheOwner) {
  NetworkClient& a = Creator("Ann", "Move");
  NetworkClient& b = Connected("Bob");
  UseSyncedObjects(a, "a", nullptr);
  UseSyncedObjects(b, "b", nullptr);
  b.JoinRoom("Move");
  ASSERT_TRUE(Pump([&] { return b.InRoom(); }));
  GameObject* mine = a.Instantiate("Prefabs/Character", Vector3(1, 2, 3), IdentityRotation());
  const int viewId = mine->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(Pump([&] { return b.FindView(viewId) != nullptr; }));
  NetworkView* copy = b.FindView(viewId);
  EXPECT_FALSE(copy->IsMine());
  EXPECT_EQ(copy->OwnerActorNr(), a.LocalActorNumber());
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));

  const Vector3 target(10, 0, -5);
  mine->GetTransform()->SetPosition(target);
  // The sync interpolates, so the copy approaches the target over several frames and is compared
  // within a small distance instead of exactly.
  ASSERT_TRUE(Pump([&] { return glm::distance(copy->GetTransform()->Position(), target) < 1e-3f; }));

  // A late joiner gets the object too, and then its updates.
  NetworkClient& c = Connected("Cid");
  UseSyncedObjects(c, "c", nullptr);
  c.JoinRoom("Move");
  ASSERT_TRUE(Pump([&] { return c.FindView(viewId) != nullptr; }));
  // Held as a Ref because it is tested again after the owner leaves; a Ref turns empty once its
  // object is destroyed, where a raw pointer would dangle.
  Ref<NetworkView> late = c.FindView(viewId);
  ASSERT_TRUE(Pump([&] { return late && glm::distance(late->GetTransform()->Position(), target) < 1e-3f; }));

  // Copies are the room's: they survive the scene loads of the client that shows them.
  EXPECT_EQ(copy->GetGameObject()->GetScene(), runtime.DontDestroyOnLoadScene());
  EXPECT_NE(mine->GetScene(), runtime.DontDestroyOnLoadScene());

  // An object of the owner's that goes with its scene (not through Destroy) goes for the room too.
  GameObject* second = a.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation());
  const int secondId = second->GetComponent<NetworkView>()->ViewId();
  ASSERT_TRUE(Pump([&] { return b.FindView(secondId) != nullptr; }));
  // Goes past the client's own Destroy: the dying view tells its client to forget it, and that has
  // to remove Bob's copy as well.
  Object::Destroy(second);
  ASSERT_TRUE(Pump([&] { return b.FindView(secondId) == nullptr; })) << "the copy of a destroyed object stays";

  // Taken while the copy is still alive. After Ann leaves, the raw copy pointer is dead and only
  // this Ref can be asked whether the object is gone.
  Ref<GameObject> copyObject = copy->GetGameObject();
  a.LeaveRoom();
  ASSERT_TRUE(Pump([&] { return !copyObject && !late; })) << "the owner's objects go with the owner";
}

// Covers both ways the master role moves: to the next player when the master leaves, and by the
// master's own request. Players join in the order Ann, Bob, Cid, so Bob inherits from Ann and Cid
// is Bob's successor.
TEST_F(NetTest, MasterRoleIsHandedOnAndCanBeSet) {
  NetworkClient& a = Creator("Ann", "Master");
  NetworkClient& b = Joiner("Bob", "Master");
  NetworkClient& c = Joiner("Cid", "Master");
  std::vector<std::string> switched;
  c.MasterClientSwitched.Add([&](const NetworkPlayer& p) { switched.push_back(p.NickName); });
  a.LeaveRoom();
  ASSERT_TRUE(Pump([&] { return b.IsMasterClient() && c.MasterClient() && c.MasterClient()->NickName == "Bob"; }));
  EXPECT_EQ(switched, std::vector<std::string>{"Bob"});

  // No frame runs between the call and its result, so the refusal comes from the client itself and
  // not from a server's answer.
  EXPECT_FALSE(c.SetMasterClient(b.LocalActorNumber())) << "only the master sets the master";
  EXPECT_EQ(b.CurrentRoom()->Successor(b.LocalActorNumber())->NickName, "Cid");
  b.SetMasterClient(c.LocalActorNumber());
  ASSERT_TRUE(Pump([&] { return c.IsMasterClient() && b.CurrentRoom()->MasterClientId == c.LocalActorNumber(); }));
}

// Kills the server without a goodbye, so the client can notice the loss only by silence.
TEST_F(NetTest, KilledServerEndsInATimeOutWithinTheConfiguredTime) {
  NetworkClient& a = Creator("Ann", "Lost");
  // Long enough that ENet's backed-off resends alone would notice the loss late.
  a.SetDisconnectTimeout(2000);
  std::optional<DisconnectCause> cause;
  a.Disconnected.Add([&](DisconnectCause c) { cause = c; });
  // Measured on the steady clock because ENet times its connections in real time, not in the
  // runtime's game time.
  const auto killedAt = std::chrono::steady_clock::now();
  server.Kill();
  ASSERT_TRUE(Pump([&] { return cause.has_value(); }, 4));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killedAt).count();
  EXPECT_EQ(*cause, DisconnectCause::ClientTimeout);
  // Silence counts from the last packet received, which may be older than the kill. With a
  // time-out of 2.0 s, the drop may therefore come somewhat early, and 1.4 s leaves 0.6 s for
  // that.
  EXPECT_GT(seconds, 1.4) << "not before the configured time, less the ping interval";
  EXPECT_LT(seconds, 2.3);
  EXPECT_FALSE(a.IsConnected());
}

// The keep-alive is 2 s. The two pauses of 1.5 s add up to 3 s, so the client would already be
// gone if the count did not restart on resume; 0.6 s more brings the second pause to 2.1 s, just
// past the limit.
TEST_F(NetTest, AnAppInTheBackgroundKeepsItsConnectionForTheKeepAliveThenTimesOut) {
  NetworkClient& a = Creator("Ann", "Background");
  a.SetKeepAliveInBackground(2);
  std::optional<DisconnectCause> cause;
  a.Disconnected.Add([&](DisconnectCause c) { cause = c; });
  // Steps by unscaled game time, the clock in which the client notes when it went to the
  // background.
  auto runFor = [&](double seconds) {
    const double end = Time::UnscaledTime() + seconds;
    while (Time::UnscaledTime() < end) runtime.Step();
  };
  // Back before the keep-alive ends: the connection holds, and the count starts afresh.
  runtime.SendApplicationPause(true);
  runFor(1.5);
  runtime.SendApplicationPause(false);
  runFor(0.5);
  runtime.SendApplicationPause(true);
  runFor(1.5);
  EXPECT_TRUE(a.InRoom());
  EXPECT_FALSE(cause.has_value());
  runFor(0.6);
  ASSERT_TRUE(cause.has_value()) << "still connected past the keep-alive";
  EXPECT_EQ(*cause, DisconnectCause::ClientTimeout);
  EXPECT_FALSE(a.IsConnected());
  runtime.SendApplicationPause(false);
}

// A player who drops stays in the room as inactive while the time to live runs, and a rejoin
// within it gives back the same actor number and properties.
TEST_F(NetTest, DroppedPlayerRejoinsWithinTheTimeToLive) {
  RoomOptions options;
  options.PlayerTtl = 5000;
  NetworkClient& a = Creator("Ann", "Ttl", options);
  NetworkClient& b = Joiner("Bob", "Ttl");
  b.SetLocalPlayerProperties({{"look", 7}});
  const int bActor = b.LocalActorNumber();
  std::vector<bool> leftInactive;
  a.PlayerLeft.Add([&](const NetworkPlayer& p) { leftInactive.push_back(p.IsInactive); });
  // Ann may not have heard of Bob yet: wait for him, then for his property.
  ASSERT_TRUE(Pump([&] {
    const NetworkPlayer* bob = a.CurrentRoom()->FindPlayer(bActor);
    return bob && bob->CustomProperties.count("look") > 0;
  }));

  b.Disconnect();
  ASSERT_TRUE(Pump([&] { return leftInactive.size() == 1; }));
  // PlayerLeft is raised for a drop as well; IsInactive tells it from a final departure, and the
  // player's record stays in the room.
  EXPECT_TRUE(leftInactive[0]);
  EXPECT_TRUE(a.CurrentRoom()->FindPlayer(bActor)->IsInactive);
  // Disconnecting takes some frames, so the reconnect waits until the client has fully reached
  // Disconnected.
  ASSERT_TRUE(Pump([&] { return b.State() == NetworkClientState::Disconnected; }));

  ASSERT_TRUE(b.ReconnectAndRejoin());
  ASSERT_TRUE(Pump([&] { return b.InRoom(); }));
  EXPECT_EQ(b.LocalActorNumber(), bActor);
  EXPECT_EQ(b.LocalPlayer()->CustomProperties.at("look"), PropertyValue(7));
  ASSERT_TRUE(Pump([&] {
    const NetworkPlayer* bob = a.CurrentRoom()->FindPlayer(bActor);
    return bob && !bob->IsInactive;
  }));
}

// With a short time to live, one drop raises PlayerLeft twice: first with IsInactive true when the
// connection ends, then with false when the time runs out and the record is removed.
TEST_F(NetTest, InactivePlayerIsRemovedWhenTheTimeToLiveEnds) {
  RoomOptions options;
  options.PlayerTtl = 200;
  NetworkClient& a = Creator("Ann", "Short", options);
  NetworkClient& b = Joiner("Bob", "Short");
  const int bActor = b.LocalActorNumber();
  std::vector<bool> leftInactive;
  a.PlayerLeft.Add([&](const NetworkPlayer& p) { leftInactive.push_back(p.IsInactive); });
  b.Disconnect();
  ASSERT_TRUE(Pump([&] { return leftInactive.size() == 2; }, 3));
  EXPECT_EQ(leftInactive, (std::vector<bool>{true, false}));
  EXPECT_EQ(a.CurrentRoom()->FindPlayer(bActor), nullptr);
  Pump([&] { return b.State() == NetworkClientState::Disconnected; });
  b.ReconnectAndRejoin();
  std::optional<ErrorCode> code;
  // Adding the handler after the request is early enough, because the failure is raised from a
  // later frame and none has run yet.
  b.JoinRoomFailed.Add([&](ErrorCode e, const std::string&) { code = e; });
  ASSERT_TRUE(Pump([&] { return code.has_value(); }));
  EXPECT_EQ(*code, ErrorCode::RejoinNotFound);
}

// Checks the pacing of the send queue: messages gather between ticks, leave together in order, and
// are dropped by a disconnect.
TEST_F(NetTest, OwnMessagesLeaveOnTheSendRateTicksInOrderAndNoneAfterADisconnect) {
  NetworkClient& a = Creator("Ann", "Paced");
  NetworkClient& b = Joiner("Bob", "Paced");
  const int aActor = a.LocalActorNumber();
  std::vector<int> seen;
  b.PlayerPropertiesUpdated.Add([&](const NetworkPlayer& p, const PropertyTable& changes) {
    int n = 0;
    if (p.ActorNumber == aActor && changes.count("n") && changes.at("n").TryGetInt(n)) seen.push_back(n);
  });
  bool left = false;
  b.PlayerLeft.Add([&](const NetworkPlayer& p) { left = left || p.ActorNumber == aActor; });
  constexpr int kRate = 10;  // a tick every sixth frame of the virtual clock
  constexpr int kFrames = 60;
  a.SetSendRate(kRate);
  // The new send rate is itself reported to the server, so the count starts only once the queue
  // has been emptied.
  ASSERT_TRUE(Pump([&] { return a.QueuedMessages() == 0; }));

  // One change a frame for a second: every frame queues one; only the ticks empty the queue.
  std::vector<int> flushFrames;
  for (int frame = 0; frame < kFrames; ++frame) {
    a.SetLocalPlayerProperties({{"n", frame}});
    runtime.Step();
    // A change was queued just before this step, so an empty queue means that the step contained a
    // send tick.
    if (a.QueuedMessages() == 0) flushFrames.push_back(frame);
  }
  // At 10 ticks per second and 60 frames, a flush falls on every sixth frame, which makes 10
  // flushes. The loop below checks the even spacing of 6, which the total alone would not show.
  ASSERT_EQ(flushFrames.size(), static_cast<std::size_t>(kRate)) << "flushes in a second at " << kRate << " per s";
  for (std::size_t i = 1; i < flushFrames.size(); ++i) EXPECT_EQ(flushFrames[i] - flushFrames[i - 1], 60 / kRate);
  ASSERT_TRUE(Pump([&] { return seen.size() >= static_cast<std::size_t>(kFrames); }));
  std::vector<int> expected(kFrames);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(seen, expected) << "every change arrives, in the order it was made";

  // A change made just before a disconnect goes with the queue; it never leaves late.
  a.SetLocalPlayerProperties({{"n", -1}});
  EXPECT_EQ(a.QueuedMessages(), 1u);
  a.Disconnect();
  // Read before another frame runs: the queue is emptied by Disconnect itself, not by a last send.
  EXPECT_EQ(a.QueuedMessages(), 0u);
  ASSERT_TRUE(Pump([&] { return left && a.State() == NetworkClientState::Disconnected; }));
  // Ten frames span more than one six-frame tick, so a message that had survived the disconnect
  // would have had its chance to leave. The last value seen has to remain 59, not -1.
  runtime.RunFrames(10);
  EXPECT_EQ(seen.back(), kFrames - 1) << "a change queued before the disconnect was sent";
}

// Plays a whole session without a server. Requests succeed locally, but the room callbacks are
// still queued for the next frame, which is why a Step follows CreateRoom and LeaveRoom.
TEST(NetworkClientOffline, OfflineRoomIsARoomOfOneThatOwnsEverything) {
  Runtime runtime;
  NetworkClient client;
  client.SetInstantiateHook([](const std::string& path, Vector3, Quaternion) { return GameObject::Create(path); });
  client.SetNickName("Solo");
  client.SetOfflineMode(true);
  std::vector<std::string> events;
  client.CreatedRoom.Add([&] { events.push_back("created"); });
  client.JoinedRoom.Add([&] { events.push_back("joined"); });
  client.LeftRoom.Add([&] { events.push_back("left"); });
  EXPECT_TRUE(client.IsConnectedAndReady());
  client.CreateRoom("OfflineRooom", RoomOptions{1, false});
  runtime.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"created", "joined"}));
  EXPECT_TRUE(client.IsMasterClient());
  GameObject* object = client.Instantiate("Prefabs/Character", Vector3(0), IdentityRotation());
  ASSERT_NE(object, nullptr);
  // The hook returned an object without a view, so the one found here was added by the client.
  auto* view = object->GetComponent<NetworkView>();
  EXPECT_TRUE(view->IsMine());
  int hits = 0;
  view->RegisterRpc("Hit", [&](const PropertyArray&, const RpcInfo& info) { hits += info.SenderActor; });
  view->Rpc("Hit", RpcTarget::All);
  view->Rpc("Hit", RpcTarget::Others);
  view->Rpc("Hit", RpcTarget::MasterClient);
  // Each call adds its sender's actor number, which is 1 here: All and MasterClient run locally
  // and add 1 each, Others has nobody to reach and adds nothing. No Step comes before the check,
  // so offline calls run at once.
  EXPECT_EQ(hits, 2);
  Ref<GameObject> ref = object;
  client.LeaveRoom();
  runtime.Step();
  EXPECT_EQ(events.back(), "left");
  EXPECT_FALSE(ref);
}

// A loopback port that was free a moment ago: bind one, then let it go.
std::uint16_t FreePort() {
  ENetAddress any{ENET_HOST_ANY, 0};
  enet_address_set_host_ip(&any, "127.0.0.1");
  ENetHost* probe = enet_host_create(&any, 1, 1, 0, 0);
  if (!probe) return 0;
  ENetAddress bound{};
  enet_socket_get_address(probe->socket, &bound);
  enet_host_destroy(probe);
  return bound.port;
}

// The first client hears nothing during its 200 ms probe and starts a server in the process; the
// second, pointed at the same address, must find that server and not start its own.
TEST(NetworkClientEmbedded, StartsAServerWhenNothingAnswersOnThisMachine) {
  Runtime runtime;
  const std::uint16_t port = FreePort();
  ASSERT_NE(port, 0);

  NetworkSettings settings;
  settings.RegionAddresses["eu"] = "127.0.0.1:" + std::to_string(port);
  settings.EmbeddedProbeMs = 200;
  NetworkClient first(settings), second(settings);
  first.ConnectUsingSettings();
  // Bounded by real time, not by a number of frames. The condition is evaluated once more at the
  // end, so one that came true in the last step still counts.
  auto until = [&](auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) runtime.Step();
    return condition();
  };
  ASSERT_TRUE(until([&] { return first.IsConnectedAndReady(); }));
  ASSERT_NE(first.Embedded(), nullptr);
  // Started only after the first client is ready, so that a server is certain to be there when the
  // second one probes.
  second.ConnectUsingSettings();
  ASSERT_TRUE(until([&] { return second.IsConnectedAndReady(); }));
  EXPECT_EQ(second.Embedded(), nullptr) << "the second client finds the first one's server";
}

// Two games that start together both find nothing answering; the one whose server cannot have
// the port joins the server that holds it. Here the holder stays silent until the client has
// given up its own server, as a game's server does that binds just after the probe ended.
TEST(NetworkClientEmbedded, JoinsTheServerThatTookThePortFirst) {
  Runtime runtime;
  const std::uint16_t port = FreePort();
  ASSERT_NE(port, 0);
  ServerOptions options;
  options.bindAddress = "127.0.0.1";
  options.port = port;
  RoomServer holder(options);
  // The holder owns the port from here on but answers nothing until its Service is called, so to a
  // probing client it looks like no server at all.
  ASSERT_TRUE(holder.Start());
  {
    // Confirms first that a second server really fails to start for this reason; the scope
    // destroys it before the client makes its own attempt.
    EmbeddedServer second;
    EXPECT_FALSE(second.Start(options));
    EXPECT_TRUE(second.PortTaken());
  }

  NetworkSettings settings;
  settings.RegionAddresses["eu"] = "127.0.0.1:" + std::to_string(port);
  settings.EmbeddedProbeMs = 100;
  NetworkClient client(settings);
  Engine::Testing::LogCapture log;
  client.ConnectUsingSettings();
  // The serve flag decides whether the holder is serviced between frames, which splits the test
  // into a silent phase and an answering one.
  auto until = [&](auto condition, bool serve) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      runtime.Step();
      if (serve) holder.Service(1);
    }
    return condition();
  };
  // The holder stays silent until the client has logged the taken port. Stopping on Disconnected
  // as well ends the wait early if the client gives up, and leaves the verdict to the checks
  // below.
  ASSERT_TRUE(
      until([&] { return log.Contains("is taken") || client.State() == NetworkClientState::Disconnected; }, false));
  ASSERT_TRUE(
      until([&] { return client.IsConnectedAndReady() || client.State() == NetworkClientState::Disconnected; }, true));
  EXPECT_TRUE(client.IsConnectedAndReady()) << "the client gave up instead of joining the holder's server";
  EXPECT_EQ(client.Embedded(), nullptr);
  EXPECT_TRUE(log.Contains("net: the port of 127.0.0.1:" + std::to_string(port) + " is taken"));
}

}  // namespace
}  // namespace Engine::Net
