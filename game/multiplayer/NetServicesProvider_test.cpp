/*
 * Tests the provider that stands between the game and the network client, first with no server in
 * reach and then against a room server on loopback. The fakes at the top record scene switches,
 * timer calls and curtain calls, and Heard stores the provider's events in the order they come.
 * ProviderParts wires them to a provider over a given client, and both fixtures build on it. A
 * test drives the provider or the client, runs frames where an answer needs them, then compares
 * the fakes, the log and the client's room. The session is reached through a static accessor, so
 * each fixture clears it in TearDown.
 */
#include "game/multiplayer/NetServicesProvider.h"

#include <gtest/gtest.h>

#include <regex>

#include "audio/game/ISceneLoaderService.h"
#include "engine/di/SignalBus.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkSession.h"
#include "engine/testing/TestWorld.h"
#include "game/multiplayer/NetExtensions.h"
#include "game/multiplayer/UnreachableServer.h"
#include "game/shell/IFadeService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::CustomNet {
namespace {

using Engine::Net::NetworkClient;
using Engine::Net::PropertyTable;
using Engine::Net::RoomInfo;
using Engine::Net::RoomOptions;
using Extensions::NetExtensions;
using Infrastructure::Signals::TimeTrackCompletedSignal;

// Only SwitchToSceneWithNet is counted. A plain SwitchToScene leaves netSwitches at zero, so a
// provider that moved just the local player would fail the tests.
class RecordingSceneLoader final : public Infrastructure::ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes) override {}
  void SwitchToSceneWithNet() override { ++netSwitches; }
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
  int netSwitches = 0;
};

// Resets and refreshes go into one list, so a test can tell which of the two came and in what
// order. No timer runs out by itself here; a test fires TimeTrackCompletedSignal by hand.
class RecordingTimeTracks final : public Infrastructure::ITimeTrackService {
 public:
  void InitOrAddTimer(const std::string&, TimeSpan, bool) override {}
  bool CheckCooldown(const std::string&, TimeSpan) override { return false; }
  void RefreshTime(const std::string& name, TimeSpan span) override {
    calls.push_back("refresh " + Describe(name, span));
  }
  void Remove(const std::string&) override {}
  TimeSpan GetPassedTime(const std::string&) override { return TimeSpan::zero(); }
  void ResetTimer(const std::string& name, TimeSpan span) override { calls.push_back("reset " + Describe(name, span)); }
  // The cast cuts to whole seconds: a span of 10000 ms under RoomUpdateTimer reads
  // "RoomUpdateTimer 10s", and 1500 ms would read as 1s.
  static std::string Describe(const std::string& name, TimeSpan span) {
    return name + " " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(span).count()) + "s";
  }
  std::vector<std::string> calls;
};

class RecordingFade final : public Infrastructure::IFadeService {
 public:
  // The co_return makes this a coroutine, as the return type needs. It awaits nothing, so the fake
  // curtain adds no waiting of its own.
  Engine::Task<> Show() override {
    ++shows;
    co_return;
  }
  void Hide() override { ++hides; }
  int shows = 0, hides = 0;
};

// What the provider tells its listeners, in order.
struct Heard {
  std::vector<std::string> events;
  std::vector<std::vector<RoomInfo>> lists;

  // The handlers capture this, so a Heard must stay at its address for as long as the provider can
  // raise events.
  void Listen(NetServicesProvider& p) {
    p.AddOnSuccessfulJoinRoom([this] { events.push_back("joined"); });
    p.AddOnSuccessfulCreateRoom([this] { events.push_back("created"); });
    p.AddOnExitRoom([this] { events.push_back("exit"); });
    p.AddOnFailJoinRoom([this](const std::string& m) { events.push_back("join failed: " + m); });
    p.AddOnFailCreateRoom([this](const std::string& m) { events.push_back("create failed: " + m); });
    // The list is copied, so an entry in lists still shows what was pushed then, even after the
    // provider has stored a newer one.
    p.AddOnRoomsListChange([this](const std::vector<RoomInfo>& rooms) { lists.push_back(rooms); });
  }
};

// A provider over the run's client, as the composition root makes it.
struct ProviderParts {
  std::shared_ptr<RecordingSceneLoader> scenes = std::make_shared<RecordingSceneLoader>();
  std::shared_ptr<RecordingTimeTracks> tracks = std::make_shared<RecordingTimeTracks>();
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  std::shared_ptr<RecordingFade> fade = std::make_shared<RecordingFade>();
  Heard heard;

  // The constructor isn't handed the client, so the session must hold it first, and the signal is
  // declared before the provider gets the bus. Heard subscribes before the provider is returned,
  // so it hears whatever the test sets off.
  std::unique_ptr<NetServicesProvider> Make(NetworkClient* client) {
    bus->DeclareSignal<TimeTrackCompletedSignal>();
    Engine::Net::NetworkSession::Current().Use(client);
    auto provider = std::make_unique<NetServicesProvider>(scenes, tracks, bus, fade);
    heard.Listen(*provider);
    return provider;
  }
};

// Makes a list entry by hand, so a test can feed OnRoomListUpdate without waiting for a server to
// list the room. With no properties given the room counts as unlocked.
RoomInfo Listed(std::string name, int players, int maxPlayers, PropertyTable properties = {}) {
  return RoomInfo{std::move(name), players, maxPlayers, true, std::move(properties)};
}

// --- without a server: the offline room, the list gate, the lock test ---

class NetServicesProviderOffline : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the session lets go of the client while it still
  // exists.
  void TearDown() override { Engine::Net::NetworkSession::Current().Use(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.runtime().Step();
  }

  // Members are destroyed from the bottom up: the provider goes first, then the parts its handlers
  // point into, then the client, and the world last. Keep this order when adding a member.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture logs;
  // No server answers at these settings, so a room entered in these tests can only be the offline
  // one.
  NetworkClient client{Game::Testing::UnreachableServerSettings()};
  ProviderParts parts;
  std::unique_ptr<NetServicesProvider> provider = parts.Make(&client);
};

TEST_F(NetServicesProviderOffline, SinglePlayCreatesTheHiddenRoomOfOneAndSwitchesToTheTowerAtOnce) {
  // The false at the end takes the request offline, not the limit of 1: the short-name test enters
  // a room for two the same way, while the online tests pass true with a limit of 2 and reach the
  // server.
  ASSERT_TRUE(provider->CreateRoomRequestHandle("OfflineRooom", 1, "", false));
  Frames(2);
  ASSERT_TRUE(client.InRoom());
  const auto* room = client.CurrentRoom();
  EXPECT_TRUE(client.OfflineMode());
  EXPECT_EQ(room->Name, "OfflineRooom");
  EXPECT_EQ(room->MaxPlayers, 1);
  EXPECT_FALSE(room->IsVisible);
  EXPECT_EQ(room->PlayerTtl, 120000);
  EXPECT_EQ(room->PropertiesListedInLobby, std::vector<std::string>{"pass"});
  // Comparing the whole list also catches an event that came twice or in the wrong order. The
  // creator of a room enters it too, hence both events.
  EXPECT_EQ(parts.heard.events, (std::vector<std::string>{"created", "joined"}));
  EXPECT_EQ(parts.scenes->netSwitches, 1);
  EXPECT_EQ(parts.fade->shows, 1);
  EXPECT_TRUE(logs.Contains("[Room Created]\n- Name: OfflineRooom\n- MaxPlayers: 1\n- PlayerCount: 1\n"));

  // Leaving always disconnects; the next connection is online again.
  client.LeaveRoom();
  Frames(2);
  EXPECT_EQ(parts.heard.events.back(), "exit");
  EXPECT_EQ(client.State(), Engine::Net::NetworkClientState::Disconnected);
  // No frame runs and the result isn't looked at, since no server could answer. The request alone
  // must switch the offline mode off.
  provider->CreateRoomRequestHandle("Online", 4, "", true);
  EXPECT_FALSE(client.OfflineMode());

  // Single play again, after it has ended once.
  ASSERT_TRUE(provider->CreateRoomRequestHandle("OfflineRooom", 1, "", false));
  Frames(2);
  EXPECT_TRUE(client.InRoom());
  // One switch for each offline room. The online attempt between them never got into a room and so
  // added none.
  EXPECT_EQ(parts.scenes->netSwitches, 2);
}

// The gate starts open, closes when a list is pushed and opens again when the signal names
// RoomUpdateTimer. While it is closed a new list still replaces the stored one. No frame is
// stepped here, as listeners are called inside the provider's own calls.
TEST_F(NetServicesProviderOffline, TheFirstListIsPushedAtOnceAndLaterOnesWaitForTheTimerOrAnUrgentPush) {
  provider->OnUrgentRoomListUpdate();  // no list yet: nothing to push
  EXPECT_TRUE(parts.heard.lists.empty());
  provider->Init();
  EXPECT_EQ(parts.tracks->calls, std::vector<std::string>{"reset RoomUpdateTimer 10s"});

  const std::vector<RoomInfo> first{Listed("Alpha", 1, 4)}, second{Listed("Beta", 2, 4)}, third{Listed("Gamma", 1, 2)};
  provider->OnRoomListUpdate(first);
  ASSERT_EQ(parts.heard.lists.size(), 1u);
  EXPECT_EQ(parts.heard.lists[0][0].Name, "Alpha");
  // The push starts the ten seconds anew, so the wait is measured from the last list the listeners
  // got, not from Init.
  EXPECT_EQ(parts.tracks->calls.back(), "refresh RoomUpdateTimer 10s");

  provider->OnRoomListUpdate(second);  // stored, not pushed
  EXPECT_EQ(parts.heard.lists.size(), 1u);
  EXPECT_EQ(provider->Rooms()[0].Name, "Beta");
  // This goes past the gate but doesn't open it: Gamma, which arrives next, is still held back.
  provider->OnUrgentRoomListUpdate();
  ASSERT_EQ(parts.heard.lists.size(), 2u);
  EXPECT_EQ(parts.heard.lists[1][0].Name, "Beta");

  // The bus carries the signals of other timers as well. If the name weren't compared, any of them
  // would let a list through early.
  parts.bus->Fire(TimeTrackCompletedSignal("SomeOtherTimer"));
  provider->OnRoomListUpdate(third);
  EXPECT_EQ(parts.heard.lists.size(), 2u);
  // The signal and the update after it bring exactly one push between them, taking the count from
  // 2 to 3.
  parts.bus->Fire(TimeTrackCompletedSignal("RoomUpdateTimer"));
  provider->OnRoomListUpdate(third);
  ASSERT_EQ(parts.heard.lists.size(), 3u);
  EXPECT_EQ(parts.heard.lists[2][0].Name, "Gamma");
}

TEST_F(NetServicesProviderOffline, UniqueNamesCompareCaseSensitively) {
  // A name counts as unique while nothing is listed, so the room creation form can be used before
  // the first list arrives.
  EXPECT_TRUE(provider->IsUniqueName("Tower"));  // no list yet
  provider->OnRoomListUpdate({Listed("Tower", 1, 4)});
  EXPECT_FALSE(provider->IsUniqueName("Tower"));
  EXPECT_TRUE(provider->IsUniqueName("tower"));
}

TEST_F(NetServicesProviderOffline, TheLockTestReadsOnlyTheMarkerAndLogsNoPassword) {
  struct Case {
    const char* what;
    PropertyTable properties;
    bool locked;
    // The text the call must log. NO LOCK! stands for no "pass" property at all; the other text,
    // with the answer, means it was there. An empty password and an absent one both give unlocked
    // but can be told apart here.
    const char* line;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"no custom properties", {},                                   false, "NO LOCK!"},
      {"other properties",     {{"map", "tower"}},                   false, "NO LOCK!"},
      {"an empty password",    {{"pass", ""}},                       false, "TRY CHEK ROOM LOCKING: False"},
      {"the lobby's marker",   {{"pass", "locked"}},                 true,  "TRY CHEK ROOM LOCKING: True"},
      {"a password in clear",  {{"pass", "hunter22"}, {"map", "x"}}, true,  "TRY CHEK ROOM LOCKING: True"},
      {"not text",             {{"pass", 7}},                        false, "TRY CHEK ROOM LOCKING: False"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Without this a line from an earlier case would satisfy the Contains checks below.
    logs.Clear();
    EXPECT_EQ(NetExtensions::IsLocked(Listed("Room", 1, 4, c.properties)), c.locked) << c.what;
    EXPECT_TRUE(logs.Contains(c.line)) << c.what;
    // IsLocked logs the room's description under the same heading as a creation, so that heading
    // in a log doesn't prove that a room was made.
    EXPECT_TRUE(logs.Contains("[Room Created]\n- Name: Room\n- MaxPlayers: 4\n- PlayerCount: 1\n")) << c.what;
    // The description lists custom properties, so the case with a password in clear would show it
    // here if "pass" weren't left out.
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("hunter22"), std::string::npos) << line.text;
  }
  EXPECT_EQ(NetExtensions::Describe("R", 4, 2, {}),
            "[Room Created]\n- Name: R\n- MaxPlayers: 4\n- PlayerCount: 2\n- Custom Properties: (none)\n");
  // The "pass" entry gets no line at all, not even a masked one, while "map" is listed as usual.
  EXPECT_EQ(NetExtensions::Describe("R", 4, 2, {{"map", "tower"}, {"pass", "hunter22"}}),
            "[Room Created]\n- Name: R\n- MaxPlayers: 4\n- PlayerCount: 2\n- Custom Properties:\n    map = tower\n");
}

// The limit is three characters, not three bytes. Counting bytes would let the two accented
// letters through, as they take four.
TEST_F(NetServicesProviderOffline, ShortRoomNamesNeverReachTheNetwork) {
  struct Case {
    const char* name;
    bool sent;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"",       false},
      {"ab",     false},
      {"\xC3\xA9\xC3\xA9", false},  // two characters in four bytes
      {"abc",    true},
      {"\xD0\xB1\xD0\xB0\xD1\x88", true},  // three Cyrillic characters
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case compares the full event list, so events of the case before must go first.
    parts.heard.events.clear();
    EXPECT_EQ(provider->CreateRoomRequestHandle(c.name, 2, "", false), c.sent) << c.name;
    Frames(2);
    EXPECT_EQ(client.InRoom(), c.sent) << c.name;
    if (!c.sent) {
      EXPECT_EQ(parts.heard.events, std::vector<std::string>{"create failed: The room name is too short"}) << c.name;
      // The counters are compared with each other, not with zero, since one fade serves all the
      // cases and its counts carry over.
      EXPECT_EQ(parts.fade->shows, parts.fade->hides) << "no curtain for a refused request: " << c.name;
    }
    // A sent case leaves the client in a room. If it stayed there, the InRoom check for the
    // Cyrillic name could pass on the room made for "abc".
    client.LeaveRoom();
    Frames(2);
  }
}

// --- against a room server on loopback ---

class NetServicesProviderOnline : public Engine::Net::Testing::NetTest {
 protected:
  // The client comes from the base fixture by reference, so the session drops it here, while that
  // fixture still stands.
  void TearDown() override { Engine::Net::NetworkSession::Current().Use(nullptr); }

  // The provider is null until this has run. Watchers, hosts and other players come straight from
  // the base fixture without a provider, so the parts record this one player only.
  NetworkClient& MakePlayer(const std::string& nickname) {
    NetworkClient& client = AddClient(nickname);
    provider = parts.Make(&client);
    return client;
  }

  // The provider's client connects through it and reaches the lobby.
  NetworkClient& PlayerInLobby(const std::string& nickname) {
    NetworkClient& client = MakePlayer(nickname);
    provider->TryConnect(nickname);
    // An EXPECT, because the ASSERT macros need a function that returns void. A failed connection
    // is reported here, but the test goes on.
    EXPECT_TRUE(Pump([&] { return client.InLobby(); })) << nickname << " did not reach the lobby";
    return client;
  }

  Engine::Testing::LogCapture logs;
  ProviderParts parts;
  std::unique_ptr<NetServicesProvider> provider;
};

TEST_F(NetServicesProviderOnline, AClientTheGameHasNotUsedKeepsItsRoomsToItself) {
  // The provider is built and listening, but none of its requests is called. It must then leave
  // the client alone, even though it shares it through the session.
  NetworkClient& client = MakePlayer("Tool");
  client.ConnectUsingSettings();
  ASSERT_TRUE(Pump([&] { return client.IsConnectedAndReady(); }));
  client.CreateRoom("Probe", {});
  ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
  // One more frame gives a late reaction, such as a scene switch, the chance to show before the
  // checks that nothing happened.
  runtime.Step();
  EXPECT_EQ(client.State(), Engine::Net::NetworkClientState::InRoom);
  EXPECT_EQ(parts.scenes->netSwitches, 0);
  EXPECT_TRUE(parts.heard.events.empty());
  EXPECT_FALSE(logs.Contains("CONNECT TO MASTER"));
}

TEST_F(NetServicesProviderOnline, ConnectingJoinsTheLobbyUnderThePlayersName) {
  NetworkClient& client = PlayerInLobby("Alice");
  EXPECT_EQ(client.NickName(), "Alice");
  EXPECT_TRUE(logs.Contains("[Net] TRY CONNECT"));
  EXPECT_TRUE(logs.Contains("[Net] CONNECT TO MASTER"));
  // The test never calls Init, so this reset comes from connecting itself.
  EXPECT_EQ(parts.tracks->calls.front(), "reset RoomUpdateTimer 10s");
}

TEST_F(NetServicesProviderOnline, CreatedRoomsCarryTheirOptionsAndLeadToTheTower) {
  struct Case {
    const char* name;
    int maxPlayers;
    const char* password;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"Open room",   3, ""},
      {"Locked room", 2, "s3cret-pw"},
  };
  // clang-format on
  NetworkClient& client = PlayerInLobby("Alice");
  // A second client sees the room as other players do. The creator can't stand in for it, since it
  // has left the lobby for the room.
  NetworkClient& watcher = InLobby("Watcher");
  for (const Case& c : cases) {
    // The counter runs on over both cases, so the wait below looks for a rise above this value.
    const int switches = parts.scenes->netSwitches;
    ASSERT_TRUE(provider->CreateRoomRequestHandle(c.name, c.maxPlayers, c.password, true)) << c.name;
    // Entering the room and switching the scene are waited for together, as the first may be true
    // some frames before the second.
    ASSERT_TRUE(Pump([&] { return client.InRoom() && parts.scenes->netSwitches > switches; })) << c.name;
    const auto* room = client.CurrentRoom();
    EXPECT_EQ(room->Name, c.name);
    EXPECT_EQ(room->MaxPlayers, c.maxPlayers);
    EXPECT_EQ(room->PlayerTtl, 120000);
    EXPECT_TRUE(room->IsVisible);
    EXPECT_TRUE(room->IsOpen);
    EXPECT_EQ(room->PropertiesListedInLobby, std::vector<std::string>{"pass"});
    EXPECT_FALSE(client.OfflineMode());

    // The lobby shows the lock, never the password.
    const RoomInfo* listed = nullptr;
    // The pointer leads into the watcher's own list, so it is used right after this wait, before
    // another step can replace the list.
    ASSERT_TRUE(Pump([&] {
      for (const auto& r : watcher.RoomList())
        if (r.Name == c.name) listed = &r;
      return listed != nullptr;
    })) << c.name;
    // The first character tells whether a password was given: "" starts with the terminator and
    // expects unlocked, "s3cret-pw" expects locked.
    EXPECT_EQ(NetExtensions::IsLocked(*listed), *c.password != '\0') << c.name;
    for (const auto& [key, value] : listed->CustomProperties)
      EXPECT_NE(value.ToString(), "s3cret-pw") << "the lobby lists " << key << " in clear";

    client.LeaveRoom();  // and the provider disconnects
    // The disconnect must be complete before TryConnect, or the new connection would start while
    // the old one is still closing.
    ASSERT_TRUE(Pump([&] { return client.State() == Engine::Net::NetworkClientState::Disconnected; }));
    provider->TryConnect("Alice");
    ASSERT_TRUE(Pump([&] { return client.InLobby(); }));
  }
  // The log is never cleared in this test, so one pass at the end covers creating, listing and
  // leaving for both rooms.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("s3cret-pw"), std::string::npos) << line.text;
}

TEST_F(NetServicesProviderOnline, TheServerChecksTheTypedPasswordOfALockedRoom) {
  RoomOptions locked;
  locked.CustomRoomProperties = {{"pass", "pw1234"}};
  locked.CustomRoomPropertiesForLobby = {"pass"};
  // The host makes the room without a provider, so the server holds the password just as the
  // options give it.
  Creator("Host", "Vault", locked);
  NetworkClient& client = PlayerInLobby("Guest");

  // True means only that the request went out. The server's refusal comes later, as an event.
  ASSERT_TRUE(provider->JoinRoomRequestHandle("Vault", "wrong"));
  ASSERT_TRUE(Pump([&] { return !parts.heard.events.empty(); }));
  EXPECT_EQ(parts.heard.events, std::vector<std::string>{"join failed: Wrong password"});
  // The curtain must be lifted after a refusal, or the player would be left in front of it with no
  // room to go to.
  EXPECT_EQ(parts.fade->hides, 1);
  EXPECT_FALSE(client.InRoom());

  // With the refusal still in the list, the next wait could end before the joined event came.
  parts.heard.events.clear();
  ASSERT_TRUE(provider->JoinRoomRequestHandle("Vault", "pw1234"));
  ASSERT_TRUE(Pump([&] { return client.InRoom() && !parts.heard.events.empty(); }));
  EXPECT_EQ(parts.heard.events, std::vector<std::string>{"joined"});
  EXPECT_EQ(parts.scenes->netSwitches, 1);
  EXPECT_EQ(client.CurrentRoom()->PlayerCount(), 2);
  for (const auto& line : logs.Lines()) {
    EXPECT_EQ(line.text.find("pw1234"), std::string::npos) << line.text;
    // The mistyped password must stay out of the log as well. The search is case sensitive, so a
    // logged "Wrong password" doesn't trip it.
    EXPECT_EQ(line.text.find("wrong"), std::string::npos) << line.text;
  }
}

TEST_F(NetServicesProviderOnline, AShortNameIsRefusedBeforeTheNetworkForJoinsToo) {
  NetworkClient& client = PlayerInLobby("Alice");
  EXPECT_FALSE(provider->JoinRoomRequestHandle("ab", "pass"));
  EXPECT_EQ(client.State(), Engine::Net::NetworkClientState::InLobby);  // no join under way
  EXPECT_EQ(parts.heard.events, std::vector<std::string>{"join failed: The room name is too short"});
  // Zero can be asked for here because connecting doesn't show the curtain, and the name is
  // checked before it would be shown.
  EXPECT_EQ(parts.fade->shows, 0);
}

TEST_F(NetServicesProviderOnline, ARandomJoinPicksAnOpenUnlockedRoomOrCreatesANumberedOne) {
  RoomOptions locked, full;
  locked.CustomRoomProperties = {{"pass", "pw1234"}};
  locked.CustomRoomPropertiesForLobby = {"pass"};
  // A limit of one makes the room full as soon as its creator is inside.
  full.MaxPlayers = 1;
  NetworkClient& client = PlayerInLobby("Alice");

  // No room listed: "Room#" + 1 + four digits + 0, for four, visible, without password.
  provider->JoinRandomRoom();
  ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
  // With nothing listed the count part is 0 + 1, so the digits 0421 would give "Room#104210".
  EXPECT_TRUE(std::regex_match(client.CurrentRoom()->Name, std::regex("Room#1[0-9]{4}0")))
      << client.CurrentRoom()->Name;
  EXPECT_EQ(client.CurrentRoom()->MaxPlayers, 4);
  EXPECT_TRUE(client.CurrentRoom()->IsVisible);
  const std::string first = client.CurrentRoom()->Name;
  client.LeaveRoom();
  ASSERT_TRUE(Pump([&] { return client.State() == Engine::Net::NetworkClientState::Disconnected; }));

  // Every listed room full or locked: the count of listed rooms plus one comes first.
  Creator("A", "Locked", locked);
  Creator("B", "Full", full);
  provider->TryConnect("Alice");
  ASSERT_TRUE(Pump([&] { return client.InLobby(); }));
  // The list is handed over directly, so the pick doesn't depend on when the server's own list
  // arrives. It carries the marker the lobby shows, not the password.
  provider->OnRoomListUpdate({Listed("Locked", 1, 4, {{"pass", "locked"}}), Listed("Full", 1, 1)});
  provider->JoinRandomRoom();
  ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
  // Two rooms are listed and neither will do, so the count part is 2 + 1 = 3, as in "Room#304210".
  EXPECT_TRUE(std::regex_match(client.CurrentRoom()->Name, std::regex("Room#3[0-9]{4}0")))
      << client.CurrentRoom()->Name;
  client.LeaveRoom();
  ASSERT_TRUE(Pump([&] { return client.State() == Engine::Net::NetworkClientState::Disconnected; }));

  // An open room with space is joined.
  Creator("C", "Open", {});
  provider->TryConnect("Alice");
  ASSERT_TRUE(Pump([&] { return client.InLobby(); }));
  // The locked room stands first, so taking the first entry without looking at it would fail.
  provider->OnRoomListUpdate({Listed("Locked", 1, 4, {{"pass", "locked"}}), Listed("Open", 1, 4)});
  provider->JoinRandomRoom();
  ASSERT_TRUE(Pump([&] { return client.InRoom(); }));
  EXPECT_EQ(client.CurrentRoom()->Name, "Open");
  EXPECT_NE(first, "Open");
}

}  // namespace
}  // namespace Game::Scripts::CustomNet
