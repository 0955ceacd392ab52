/*
 * Checks the keeper from two sides. The timeline fixture has no server: it raises the client's
 * events and the ad events by hand, steps a virtual clock, and compares the game time of log lines
 * and menu switches with the expected schedule. The online fixture puts several clients in one
 * room on a test server and pumps frames until an effect shows on another client's copy of the
 * room. Both build on Player, which points the shared session at a client and then wires a rooms
 * service, a keeper and a hidden message panel around it. Each fixture clears that session before
 * its clients are destroyed.
 */
#include "game/multiplayer/NetCallbackReserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/SignalBus.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkSession.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/RoomRole.h"
#include "game/multiplayer/NetServicesProvider.h"
#include "game/multiplayer/UnreachableServer.h"
#include "game/shell/IFadeService.h"
#include "game/shell/ITimeTrackService.h"
#include "game/shell/TimeTrackCompletedSignal.h"

namespace Game::Scripts::CustomNet {
namespace {

using Engine::Net::DisconnectCause;
using Engine::Net::ErrorCode;
using Engine::Net::NetworkClient;

// Every switch with the game time it was asked at.
class RecordingSceneLoader final : public Infrastructure::ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  // Only switches to the main menu are kept, so the size of menuSwitches is the number of returns
  // to the menu and other scenes cannot disturb the count.
  void SwitchToScene(ORBEX::Scenes scene) override {
    if (scene == ORBEX::Scenes::MainMenu) menuSwitches.push_back(Engine::Time::GameTime());
  }
  // Counted apart from the menu switches; InRoom waits for this to reach 1 before it treats a
  // player as settled in the room.
  void SwitchToSceneWithNet() override { ++netSwitches; }
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
  std::vector<double> menuSwitches;
  int netSwitches = 0;
};

// Holds no timers: a cooldown check answers false and the passed time is zero, whatever was asked
// for before.
class QuietTimeTracks final : public Infrastructure::ITimeTrackService {
 public:
  void InitOrAddTimer(const std::string&, TimeSpan, bool) override {}
  bool CheckCooldown(const std::string&, TimeSpan) override { return false; }
  void RefreshTime(const std::string&, TimeSpan) override {}
  void Remove(const std::string&) override {}
  TimeSpan GetPassedTime(const std::string&) override { return TimeSpan::zero(); }
  void ResetTimer(const std::string&, TimeSpan) override {}
};

// Show finishes without waiting for anything, so a fade adds no time to the schedules measured
// here.
class QuietFade final : public Infrastructure::IFadeService {
 public:
  Engine::Task<> Show() override { co_return; }
  void Hide() override {}
};

// A keeper over one player's client, with its rooms service and the message panel.
struct Player {
  std::shared_ptr<RecordingSceneLoader> scenes = std::make_shared<RecordingSceneLoader>();
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  std::shared_ptr<NetServicesProvider> provider;
  NetCallbackReserver* keeper = nullptr;
  Engine::UI::CanvasGroup* panel = nullptr;
  Engine::UI::Text* label = nullptr;

  // The session holds one current client, so building another Player moves it on to the newest
  // client. Here it is set before the service and the keeper are made.
  explicit Player(NetworkClient& client) {
    bus->DeclareSignal<Infrastructure::Signals::TimeTrackCompletedSignal>();
    Engine::Net::NetworkSession::Current().Use(&client);
    // The service and the keeper share one scene recorder, so entering a room and returning to the
    // menu are both read from the same object.
    provider = std::make_shared<NetServicesProvider>(scenes, std::make_shared<QuietTimeTracks>(), bus,
                                                     std::make_shared<QuietFade>());
    auto* root = Engine::GameObject::Create("NetCallbackReserver");
    auto* panelObject = Engine::GameObject::Create("ConnectionLostPanel");
    panelObject->GetTransform()->SetParent(root->GetTransform());
    panel = panelObject->AddComponent<Engine::UI::CanvasGroup>();
    // The panel starts transparent and, a few lines down, inactive. A test that later finds it
    // active with alpha 1 therefore sees the keeper's work and not the starting state.
    panel->SetAlpha(0);
    label = panelObject->AddComponent<Engine::UI::Text>();
    panelObject->SetActive(false);
    keeper = root->AddComponent<NetCallbackReserver>();
    // The panel, the label and the services are all in place before a test steps the next frame.
    keeper->connectionLostPanel = panel;
    keeper->messageText = label;
    keeper->Construct(provider, nullptr, scenes);
  }
};

double Now() { return Engine::Time::GameTime(); }

// --- the timeline on the virtual clock, without a server ---

class NetCallbackReserverTimeline : public ::testing::Test {
 protected:
  NetCallbackReserverTimeline() {
    // A request through the service makes the game's client the keeper's to answer; with
    // no connection it goes nowhere.
    player.provider->JoinRoomRequestHandle("Nowhere");
    world.runtime().Step();
  }
  // A destructor's body runs before the members are destroyed, so the session lets go of the
  // client while the client still exists.
  ~NetCallbackReserverTimeline() override { Engine::Net::NetworkSession::Current().Use(nullptr); }

  // Steps whole frames until the clock reaches the end, so it can run over by up to one frame.
  // Checks on exact times need a tolerance for that.
  void RunFor(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) Step();
  }
  void Step() {
    Absorb();  // lines logged between frames, at the time they were logged
    world.runtime().Step();
    // Lines written during the frame get the time after the step, which is the time that frame ran
    // at.
    Absorb();
  }
  // The index into the capture only moves forward, so each line is stamped once. Clearing the
  // timed list therefore drops old lines for good instead of reading them in again.
  void Absorb() {
    for (; seen < logs.Lines().size(); ++seen) timed.push_back({Now(), logs.Lines()[seen].text});
  }
  // The game time of the first log line holding the text; -1 when none did.
  double TimeOf(const std::string& text) {
    Absorb();
    for (const auto& [at, line] : timed)
      if (line.find(text) != std::string::npos) return at;
    return -1;
  }
  // Counts lines that hold the text, not occurrences: each comparison adds 0 or 1.
  int CountOf(const std::string& text) {
    Absorb();
    int n = 0;
    for (const auto& [at, line] : timed) n += line.find(text) != std::string::npos;
    return n;
  }

  // Declaration order matters here. The world and the log capture exist before the player creates
  // its objects and outlive them, and the client is built before the player that is bound to it.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture logs;
  std::vector<std::pair<double, std::string>> timed;
  std::size_t seen = 0;
  NetworkClient client{Game::Testing::UnreachableServerSettings()};
  Player player{client};
};

// The 23 s are three rounds of 2 s delay plus 5 s for an answer, which makes 21 s, and then 2 s of
// message. A cause that no reconnect can mend skips the rounds and leaves only the 2 s of message.
TEST_F(NetCallbackReserverTimeline, EachCauseEndsWithItsMessageAndTheMenuOnItsSchedule) {
  struct Case {
    DisconnectCause cause;
    bool reconnects;
    const char* message;
    double menuAfter;  // s from the disconnect
  };
  // clang-format off
  const Case cases[] = {
      {DisconnectCause::ServerTimeout,           true,  "Connection Lost...",    23},
      {DisconnectCause::ClientTimeout,           true,  "Connection Lost...",    23},
      {DisconnectCause::Exception,               true,  "Connection Lost...",    23},
      {DisconnectCause::DisconnectByClientLogic, false, "Connection Terminated", 2},
      {DisconnectCause::MaxCcuReached,           false, "Server Full",           2},
      {DisconnectCause::InvalidAuthentication,   false, "Authentication Failed", 2},
      {DisconnectCause::ExceptionOnConnect,      false, "Connection Lost...",    2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Net::DisconnectCauseName(c.cause));
    // The cases share one keeper and one log, so the recordings of the case before are dropped;
    // otherwise TimeOf would find the first case's lines and give times before this start.
    timed.clear();
    player.scenes->menuSwitches.clear();
    int failures = 0;
    // The handler refers to a counter local to this pass of the loop, so it has to be removed
    // before the pass ends.
    auto failed = player.keeper->OnConnectionFailed.Add([&] { ++failures; });
    const double start = Now();
    client.Disconnected.Invoke(c.cause);
    Step();
    EXPECT_EQ(player.keeper->IsReconnecting(), c.reconnects);
    // Stops about 0.1 s short of the switch. For a 2 s case that is near 1.9 s, when the 0.3 s
    // fade has long finished, so the panel must be fully opaque while the menu has not yet been
    // asked for.
    RunFor(c.menuAfter - 0.1);
    EXPECT_TRUE(player.scenes->menuSwitches.empty()) << "the menu came too early";
    EXPECT_TRUE(player.panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(player.label->GetText(), c.message);
    EXPECT_FLOAT_EQ(player.panel->Alpha(), 1.0f);
    // Carries the clock past the switch, to about 2.4 s in a 2 s case. A second switch within that
    // margin would also break the count of one.
    RunFor(0.5);
    ASSERT_EQ(player.scenes->menuSwitches.size(), 1u);
    EXPECT_NEAR(player.scenes->menuSwitches[0] - start, c.menuAfter, 0.05);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(player.panel->GetGameObject()->ActiveSelf()) << "the panel is hidden with the menu";
    if (c.reconnects) {
      // Tries at 2, 9 and 16 s (each announced when its wait begins), given up at 21 s.
      EXPECT_NEAR(TimeOf("Reconnect attempt 1/3") - start, 0, 0.05);
      EXPECT_NEAR(TimeOf("Reconnect attempt 2/3") - start, 7, 0.05);
      EXPECT_NEAR(TimeOf("Reconnect attempt 3/3") - start, 14, 0.05);
      EXPECT_NEAR(TimeOf("Failed to reconnect - returning to menu") - start, 21, 0.05);
    } else {
      // A final cause must go straight to the message, with the critical line logged in the same
      // moment as the loss.
      EXPECT_EQ(CountOf("Reconnect attempt"), 0);
      EXPECT_NEAR(TimeOf("Critical disconnect - returning to menu") - start, 0, 0.05);
    }
    player.keeper->OnConnectionFailed.Remove(failed);
  }
}

TEST_F(NetCallbackReserverTimeline, ALossWhileARoutineRunsIsLeftToItThreeTriesAndOneMenu) {
  // Each failed try reports a loss of its own, and a second loss can come mid-routine: one
  // routine with its own count answers them all.
  client.Disconnected.Invoke(DisconnectCause::ServerTimeout);
  // At 3 s the first try, made at 2 s, is still inside its 5 s for an answer. The loss raised next
  // has a cause that would end the connection if it came alone, so it shows that a running routine
  // takes precedence.
  RunFor(3);
  client.Disconnected.Invoke(DisconnectCause::ExceptionOnConnect);
  RunFor(1);
  client.Disconnected.Invoke(DisconnectCause::ClientTimeout);
  player.keeper->OnConnectedToMaster();  // resets the shared count, not the routine's
  // A second routine started by the loss at 4 s would reach its menu at 27 s. Running on to 44 s
  // leaves room for such a stray menu or extra tries to appear in the counts.
  RunFor(40);
  EXPECT_EQ(CountOf("Reconnect attempt"), 3);
  EXPECT_EQ(CountOf("Reconnect attempt 1/3"), 1);
  EXPECT_EQ(player.scenes->menuSwitches.size(), 1u);
  EXPECT_EQ(CountOf("Critical disconnect"), 0);
}

TEST_F(NetCallbackReserverTimeline, ALossDuringAnAdWaitsForTheCloseWhichRestoresTheSettingsFirst) {
  // The event calls the keeper directly, so the ad settings are checked with no frame in between.
  ORBEX::AdsManager::OnInterstitialShown().Invoke();
  EXPECT_TRUE(player.keeper->IsWatchingAd());
  EXPECT_EQ(client.Settings().KeepAliveInBackgroundS, 90);
  EXPECT_EQ(client.Settings().DisconnectTimeoutMs, 90000);
  EXPECT_EQ(client.Settings().SendRate, 10);
  EXPECT_EQ(client.Settings().SerializationRate, 5);
  client.Disconnected.Invoke(DisconnectCause::ServerTimeout);
  // 30 s is longer than the 23 s a loss outside an ad takes to reach the menu, so the silence
  // shows that the loss is being held and not merely slow.
  RunFor(30);
  EXPECT_FALSE(player.keeper->IsReconnecting());
  EXPECT_TRUE(player.scenes->menuSwitches.empty());
  EXPECT_TRUE(logs.Contains("Disconnected during ad - will reconnect after ad"));

  const double closed = Now();
  ORBEX::AdsManager::OnInterstitialClosed().Invoke();
  // No frame passes between the close and these checks: the normal settings must be back, and the
  // reconnect already running, when the close event returns.
  EXPECT_EQ(client.Settings().KeepAliveInBackgroundS, 80);
  EXPECT_EQ(client.Settings().DisconnectTimeoutMs, 120000);
  EXPECT_EQ(client.Settings().SendRate, 20);
  EXPECT_EQ(client.Settings().SerializationRate, 10);
  EXPECT_TRUE(player.keeper->IsReconnecting());
  RunFor(24);
  EXPECT_EQ(CountOf("Post-ad reconnect"), 4);  // three tries and the failure
  // The schedule is the usual one, 21 s of tries and 2 s of message, but counted from the close of
  // the ad and not from the loss 30 s earlier.
  EXPECT_NEAR(TimeOf("Post-ad reconnect failed - returning to menu") - closed, 21, 0.05);
  ASSERT_EQ(player.scenes->menuSwitches.size(), 1u);
  EXPECT_NEAR(player.scenes->menuSwitches[0] - closed, 23, 0.05);
  EXPECT_EQ(player.label->GetText(), "Connection Lost...");
}

TEST_F(NetCallbackReserverTimeline, AnAdStartedTwiceOrEndedWithoutAStartChangesNothing) {
  // No ad is open yet, so this close must neither log nor touch the rates.
  ORBEX::AdsManager::OnInterstitialClosed().Invoke();
  EXPECT_FALSE(logs.Contains("Ad finished"));
  EXPECT_EQ(client.Settings().SendRate, 20);
  ORBEX::AdsManager::OnInterstitialShown().Invoke();
  // The second start comes while the first ad is still open and must not apply or log the settings
  // again; the doubled close below checks the same for the end.
  ORBEX::AdsManager::OnInterstitialShown().Invoke();
  Step();
  EXPECT_EQ(CountOf("Ad started - extended timeout applied"), 1);
  ORBEX::AdsManager::OnInterstitialClosed().Invoke();
  ORBEX::AdsManager::OnInterstitialClosed().Invoke();
  Step();
  EXPECT_EQ(CountOf("Ad finished - normal timeout restored"), 1);
}

// A taken room name or a wrong password leaves the player where they are, free to ask again. The
// other codes bring up the panel and then the menu, with the same connection lost text whatever
// the code.
TEST_F(NetCallbackReserverTimeline, RefusedRequestsShowTheMessageOnlyWhenPlayCannotGoOn) {
  struct Case {
    bool create;
    ErrorCode code;
    bool message;
  };
  // clang-format off
  const Case cases[] = {
      {true,  ErrorCode::RoomNameExists, false},
      {true,  ErrorCode::MaxRoomsReached, true},
      {false, ErrorCode::RoomFull,       true},
      {false, ErrorCode::RoomNotFound,   true},
      {false, ErrorCode::WrongPassword,  false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Net::ErrorCodeName(c.code));
    player.scenes->menuSwitches.clear();
    if (c.create) client.CreateRoomFailed.Invoke(c.code, Engine::Net::ErrorCodeMessage(c.code));
    else client.JoinRoomFailed.Invoke(c.code, Engine::Net::ErrorCodeMessage(c.code));
    Step();
    EXPECT_EQ(player.panel->GetGameObject()->ActiveSelf(), c.message);
    // Long enough for the 2 s message to end in the menu. In the quiet cases it covers the moment
    // at which a wrongly started message would have switched.
    RunFor(2.5);
    EXPECT_EQ(player.scenes->menuSwitches.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(player.label->GetText(), "Connection Lost...");
    }
  }
}

TEST_F(NetCallbackReserverTimeline, AClientTheGameNeverUsedIsLeftAlone) {
  NetworkClient other{Game::Testing::UnreachableServerSettings()};
  // Unlike the fixture's own player, this one never sends a request through its rooms service, and
  // that is what keeps its keeper out.
  Player idle(other);
  // One cause that would start a reconnect and one that would show the message at once, so both
  // answers are ruled out.
  other.Disconnected.Invoke(DisconnectCause::ServerTimeout);
  other.Disconnected.Invoke(DisconnectCause::DisconnectByClientLogic);
  // Outlasts the longest schedule, 23 s, so a late menu switch would be caught.
  RunFor(25);
  EXPECT_FALSE(idle.keeper->IsReconnecting());
  EXPECT_TRUE(idle.scenes->menuSwitches.empty());
}

// --- in rooms on a room server ---

class NetCallbackReserverOnline : public Engine::Net::Testing::NetTest {
 protected:
  // Runs before the players and the base fixture's clients are destroyed, so the session does not
  // keep a pointer to a client that is gone.
  ~NetCallbackReserverOnline() override { Engine::Net::NetworkSession::Current().Use(nullptr); }

  // A player who made or joined the room "Keep" through the menus' service.
  Player& InRoom(const std::string& nickname) {
    NetworkClient& client = AddClient(nickname);
    // The player is added before the size is tested below, so the first call finds a size of 1 and
    // makes the room. The order of calls thus decides the roles: the first player is the master
    // and later ones join in turn.
    players.push_back(std::make_unique<Player>(client));
    Player& p = *players.back();
    p.provider->TryConnect(nickname);
    EXPECT_TRUE(Pump([&] { return client.InLobby(); })) << nickname << " did not reach the lobby";
    if (players.size() == 1) p.provider->CreateRoomRequestHandle("Keep", 4, "", true);
    else p.provider->JoinRoomRequestHandle("Keep");
    // Being in the room on the wire is not enough; the service must also have asked for the
    // networked scene exactly once.
    EXPECT_TRUE(Pump([&] { return client.InRoom() && p.scenes->netSwitches == 1; })) << nickname << " is not in Keep";
    // Waits until every client counts all the players, so a test starts with the same member list
    // everywhere. It expects each client in the list to have come through this method: one that
    // stayed outside the room would make the wait fail.
    EXPECT_TRUE(Pump([&] {
      for (auto& c : clients)
        if (!c->InRoom() || c->CurrentRoom()->PlayerCount() != static_cast<int>(players.size())) return false;
      return true;
    }));
    return p;
  }
  void RunFor(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) runtime.Step();
  }

  // One capture serves all the players, so a line shows which of them it concerns only if its text
  // holds a name.
  Engine::Testing::LogCapture logs;
  // Held by pointer so that the reference InRoom returned for an earlier player stays valid when
  // the vector grows.
  std::vector<std::unique_ptr<Player>> players;
};

TEST_F(NetCallbackReserverOnline, AMasterLosingFocusHandsTheRoleToTheNextPlayerUnlessAlone) {
  Player& alice = InRoom("Alice");
  alice.keeper->OnApplicationFocus(false);
  EXPECT_FALSE(logs.Contains("Master handed off"));
  EXPECT_TRUE(clients[0]->IsMasterClient()) << "alone in the room, the master keeps the role";

  InRoom("Bob");
  InRoom("Carol");
  // With three in the room the role must go to Bob, who joined right after Alice, and not to
  // Carol.
  alice.keeper->OnApplicationFocus(false);
  EXPECT_TRUE(logs.Contains("Master handed off to next player"));
  // The change travels through the server, so the test waits for both ends: Bob has gained the
  // role and Alice has lost it.
  ASSERT_TRUE(Pump([&] { return clients[1]->IsMasterClient() && !clients[0]->IsMasterClient(); }));
  ASSERT_TRUE(Pump([&] { return logs.Contains("We became new Master - clearing old room props"); }));
  EXPECT_TRUE(logs.Contains("New MasterClient: Bob"));
  ASSERT_TRUE(Pump([&] {
    // Starts as true so that only a stored false can pass. A missing property fails the test too,
    // which proves that the new master really wrote the mark and that it reached Carol.
    bool watching = true;
    const auto& props = clients[2]->CurrentRoom()->CustomProperties;
    auto it = props.find(NetCallbackReserver::kMasterWatchingAd);
    return it != props.end() && it->second.TryGetBool(watching) && !watching;
  }));
}

TEST_F(NetCallbackReserverOnline, TheLevelObjectsHearWhetherThisDeviceIsTheRoomsMaster) {
  InRoom("Alice");
  EXPECT_TRUE(Level::RoomRole::InRoom());
  EXPECT_TRUE(Level::RoomRole::IsMasterClient()) << "the room's maker is its master";

  // Another player without a keeper of its own, so the role read is Alice's alone.
  NetworkClient& bob = Connected("Bob");
  ASSERT_TRUE(bob.JoinRoom("Keep"));
  ASSERT_TRUE(Pump([&] { return bob.InRoom() && clients[0]->CurrentRoom()->PlayerCount() == 2; }));

  int switches = 0;
  // Kept as a named delegate because the same one must be removed at the end; it refers to a local
  // counter that dies with the test.
  Engine::Delegate<void()> counter([&] { ++switches; });
  Level::RoomRole::OnMasterClientSwitched().Add(counter);
  ASSERT_TRUE(clients[0]->SetMasterClient(bob.LocalActorNumber()));
  // Waits for the event itself, so the role is read only after the keeper has passed the switch
  // on.
  ASSERT_TRUE(Pump([&] { return switches == 1; }));
  EXPECT_FALSE(Level::RoomRole::IsMasterClient()) << "the role went to Bob";
  EXPECT_FALSE(Level::RoomRole::RunsSharedObjects());

  // Out of a room there is no master to defer to, so running the shared objects must turn from
  // false back to true.
  clients[0]->LeaveRoom();
  ASSERT_TRUE(Pump([&] { return !Level::RoomRole::InRoom(); })) << "the leave never reached the role";
  EXPECT_TRUE(Level::RoomRole::RunsSharedObjects()) << "alone again, the device runs everything";
  Level::RoomRole::OnMasterClientSwitched().Remove(counter);
}

TEST_F(NetCallbackReserverOnline, AnAdMarksThePlayerAndForTheMasterTheRoom) {
  Player& alice = InRoom("Alice");
  InRoom("Bob");
  ORBEX::AdsManager::OnInterstitialShown().Invoke();  // both keepers hear it; Alice is master
  // A missing property, one that is no bool and a stored false all count as not watching, so the
  // negated check after the close accepts either way of clearing the mark.
  auto watching = [&](const Engine::Net::PropertyTable& props, const char* key) {
    bool value = false;
    auto it = props.find(key);
    return it != props.end() && it->second.TryGetBool(value) && value;
  };
  // Read from Bob's copy of the room, so both marks must have crossed the server. The player is
  // looked up anew on each pass, and a null result just means waiting on.
  ASSERT_TRUE(Pump([&] {
    const auto* room = clients[1]->CurrentRoom();
    const auto* a = room->FindPlayer(clients[0]->LocalActorNumber());
    return a && watching(a->CustomProperties, NetCallbackReserver::kIsWatchingAd) &&
           watching(room->CustomProperties, NetCallbackReserver::kMasterWatchingAd);
  }));
  ASSERT_TRUE(Pump([&] { return logs.Contains("Alice watching ad"); }));
  ORBEX::AdsManager::OnInterstitialClosed().Invoke();
  ASSERT_TRUE(Pump([&] {
    const auto* room = clients[1]->CurrentRoom();
    const auto* a = room->FindPlayer(clients[0]->LocalActorNumber());
    return a && !watching(a->CustomProperties, NetCallbackReserver::kIsWatchingAd) &&
           !watching(room->CustomProperties, NetCallbackReserver::kMasterWatchingAd);
  }));
  EXPECT_TRUE(logs.Contains("Alice finished ad"));
  EXPECT_FALSE(alice.keeper->IsWatchingAd());
}

TEST_F(NetCallbackReserverOnline, TheMastersOwnDisconnectOnPauseSwitchesToTheMenuOnce) {
  Player& alice = InRoom("Alice");
  InRoom("Bob");
  alice.keeper->OnApplicationPause(true);
  EXPECT_TRUE(logs.Contains("Master disconnect: Alice"));
  // Checked before any frame is pumped: the switch happens inside the pause call, without the 2 s
  // message a loss would show first.
  ASSERT_EQ(alice.scenes->menuSwitches.size(), 1u);
  ASSERT_TRUE(Pump([&] { return clients[0]->State() == Engine::Net::NetworkClientState::Disconnected; }));
  // If the callback of this disconnect were taken for a new loss, its message would end in a
  // second switch after 2 s; 3 s is enough to see it.
  RunFor(3);
  EXPECT_EQ(alice.scenes->menuSwitches.size(), 1u) << "the echo of our own disconnect switched again";
  EXPECT_FALSE(alice.panel->GetGameObject()->ActiveSelf());
}

TEST_F(NetCallbackReserverOnline, LeavingTheRoomShowsConnectionTerminatedThenTheMenu) {
  Player& alice = InRoom("Alice");
  clients[0]->LeaveRoom();
  ASSERT_TRUE(Pump([&] { return alice.panel->GetGameObject()->ActiveSelf(); }));
  EXPECT_EQ(alice.label->GetText(), "Connection Terminated");
  // Read when the panel is first seen active, which can be a frame after the message began; the
  // tolerance of 0.1 s allows for that.
  const double shown = Now();
  ASSERT_TRUE(Pump([&] { return !alice.scenes->menuSwitches.empty(); }));
  EXPECT_NEAR(alice.scenes->menuSwitches[0] - shown, 2, 0.1);
  // Leaving on purpose is final, so no try may be announced.
  EXPECT_FALSE(logs.Contains("Reconnect attempt"));
}

}  // namespace
}  // namespace Game::Scripts::CustomNet
