/*
 * Plays short scenario scripts against a network client and checks the exit code, the last line of
 * output and the remote calls received. NetScript sets up a world with a client and runs a script
 * to its end. The first tests stay within one process, offline or refused; the last two start a
 * real server on loopback and add a second client, which the test drives from a handler in the
 * same frame loop. Both clients share one runtime and one NetworkScenario, so calls received by
 * either land in the same list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/automation/NetworkScenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/EmbeddedServer.h"
#include "engine/net/NetworkClient.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using namespace Engine::Automation;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// exitCode stays -1 when the script did not finish in time, which keeps that case apart from a
// script that failed with 1.
struct ScriptRun {
  std::string verdict;
  int exitCode = -1;
};

// For the tests with a server: its traffic takes real time, which a virtual clock would not wait
// for.
RuntimeOptions RealClock() {
  RuntimeOptions options;
  options.virtualClock = false;
  return options;
}

// A world whose run has a network client, and the game's own probe template in its data.
class NetScript {
 public:
  // The embedded server is switched off whatever the caller's settings say; a test that needs a
  // server starts its own. NetworkScenario receives a plain pointer, and the client stays owned
  // here.
  explicit NetScript(RuntimeOptions options = {}, Net::NetworkSettings settings = {}) : world(options) {
    std::ifstream file(std::string(TC_SOURCE_DIR) + "/data/resources/Prefabs/NetProbe.json");
    std::stringstream text;
    text << file.rdbuf();
    world.WriteData("resources/Prefabs/NetProbe.json", text.str());
    settings.StartEmbeddedServer = false;
    client = std::make_unique<Net::NetworkClient>(settings);
    NetworkScenario::Current().Use(client.get());
  }

  // Plays the script until it ends; 20 s of unscaled time at most.
  ScriptRun Play(const std::string& source) {
    std::vector<ScenarioStep> steps;
    std::string error;
    // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_TRUE(ScenarioScript::Parse(source, steps, error)) << error;
    ScenarioRunner runner(steps);
    ScriptRun run;
    // Each output line overwrites the one before, so `verdict` ends up as the last line, the one
    // that gives the result.
    runner.SetOutput([&](const std::string& line) { run.verdict = line; });
    runner.SetQuitAtEnd(false);
    runner.Start();
    // Runs frames until the runner is done or the 20 s are over; in the second case the exit code
    // below is -1.
    world.runtime().RunUntil([&] { return runner.Finished(); }, 20);
    run.exitCode = runner.Finished() ? runner.ExitCode() : -1;
    return run;
  }

  // Declared before the client so that it is destroyed after it: members are destroyed in reverse
  // order.
  TestWorld world;
  std::unique_ptr<Net::NetworkClient> client;
};

TEST(NetworkScenario, ScriptWordsBecomeTypedValuesAndPrintBack) {
  struct Row {
    const char* text;
    std::size_t kind;  // index in PropertyValue::Storage
    const char* printed;
  };
  // The edges lie between the kinds: 5000000000 doesn't fit 32 bits and moves to kind 3, and 1.50
  // loses its trailing zero when printed. 1e400 is too large for a double, so it stays text, as do
  // nan and 12abc.
  const Row rows[] = {
      {"true", 1, "true"},
      {"false", 1, "false"},
      {"42", 2, "42"},
      {"-7", 2, "-7"},
      {"5000000000", 3, "5000000000"},
      {"1.50", 5, "1.5"},
      {"blue", 6, "blue"},
      {"", 6, ""},
      {"1e400", 6, "1e400"},
      {"nan", 6, "nan"},
      {"12abc", 6, "12abc"},
  };
  for (const Row& row : rows) {
    const Net::PropertyValue value = NetworkScenario::ParseValue(row.text);
    EXPECT_EQ(value.Value().index(), row.kind) << row.text;
    EXPECT_EQ(NetworkScenario::ValueText(value), row.printed) << row.text;
  }
}

// The script is meant to fail at its last line: after leaving, "net players 1" can't hold. Exit
// code 1 at exactly that line proves that all the steps and conditions before it passed.
TEST(NetSteps, OfflineRoomRunsEveryStepAndCondition) {
  NetScript net;
  LogCapture quiet;
  const ScriptRun run = net.Play(R"(
    net nick Solo
    net offline
    until net state ConnectedToMaster
    net create Solo 1
    until net room Solo
    expect net players 1
    net spawn Prefabs/NetProbe 1 2 3
    expect net object NetProbe
    expect net object NetProbe@Solo
    expect net object 1001
    expect net near NetProbe 1 2 3 0.001
    net move NetProbe 4 5 6
    expect net near NetProbe@1 4 5 6 0.001
    net prop colour blue
    until net playerprop Solo colour blue
    net prop level 3
    until net playerprop 1 level 3.0
    net rpc Greet All 42
    expect net rpcseen Greet 42
    expect net master Solo
    expect net master 1
    net roomprop stage 2
    until net roomprop stage 2
    net leave
    until net state ConnectedToMaster
    expect net players 1
  )");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.verdict.find("line 27: expect net players 1: not in a room: the client is ConnectedToMaster"),
            std::string::npos)
      << run.verdict;
  EXPECT_TRUE(quiet.Contains("rpc Greet from actor 1 on view 1001: 42"));
  // Just one call was made, to All, and the caller received it too. Its argument is kept as text,
  // so the number 42 is compared with "42".
  ASSERT_EQ(NetworkScenario::Current().Received().size(), 1u);
  EXPECT_EQ(NetworkScenario::Current().Received()[0].Arguments, std::vector<std::string>{"42"});
}

TEST(NetSteps, MalformedOrRefusedStepsFailAtOnceWithTheReason) {
  struct Row {
    const char* script;
    const char* reason;
  };
  const std::string room = "net offline\nnet create R\n";
  // Each reason needs to appear only somewhere in the verdict, so rows can leave out the changing
  // parts, such as the line number.
  const Row rows[] = {
      {"net", "unknown net step"},
      {"net fly", "unknown net step 'fly'"},
      {"net create", "expected: net create ROOM [MAXPLAYERS [PLAYERTTL]]"},
      {"net offline\nnet create R 4 -2", "the player time-to-live must be -1 or a whole number of ms"},
      {"net offline\nnet create R 4 soon", "the player time-to-live must be -1 or a whole number of ms"},
      {"net rejoin", "rejoin not sent: the client is Disconnected"},
      {"net roomprop stage", "expected: net roomprop KEY VALUE"},
      {"net roomprop stage 2", "room property not sent: the client is Disconnected"},
      {"net prop colour", "expected: net prop KEY VALUE"},
      {"net offline\nnet create R 99", "max players must be 1 to 32"},
      {"net join Tower", "join not sent: the client is Disconnected"},
      {"net connect nowhere", "connect not sent: the client is Disconnected"},
      {"net spawn Prefabs/NetProbe 1 x 3", "X Y Z must be finite numbers"},
      {"net offline\nnet create R\nnet spawn Prefabs/Missing 0 0 0", "could not instantiate 'Prefabs/Missing'"},
      {"net offline\nnet create R\nnet move Ghost 1 2 3", "no networked object 'Ghost'; no networked objects"},
      {"net offline\nnet create R\nnet rpc Greet All x", "no networked object to call on"},
      {"net offline\nnet create R\nnet spawn Prefabs/NetProbe 0 0 0\nnet rpc Greet Nobody x",
       "target 'Nobody' is not All, Others, MasterClient or a player"},
      {"expect net altitude 3", "unknown net condition 'altitude'"},
      {"expect net room", "expected: net room NAME"},
      {"until net players two timeout 5", "N must be a whole number"},
      {"until net near NetProbe 0 0 0 -1 timeout 5", "the tolerance not negative"},
      {"until net room Lobby timeout 0.2", "not true within 0.2 s: not in a room: the client is Disconnected"},
      {"net offline\nnet create R\nexpect net playerprop Ghost k v", "no player 'Ghost' in the room"},
      {"net offline\nnet create R\nexpect net playerprop 1 k v", "player '1' has no property 'k'"},
      {"expect net rpcseen Greet x", "no remote call received"},
      {"expect net roomprop k v", "not in a room: the client is Disconnected"},
      {"net offline\nnet create R\nexpect net roomprop k v", "the room has no property 'k'"},
      {"net offline\nnet create R\nnet roomprop k v\nuntil net roomprop k w timeout 0.2", "'k' of the room is 'v'"},
      {"expect net master Solo", "not in a room: the client is Disconnected"},
      {"net nick Solo\nnet offline\nnet create R\nuntil net master Ghost timeout 0.2",
       "not true within 0.2 s: the master is 'Solo' (actor 1)"},
      {"expect net master", "expected: net master PLAYER"},
  };
  for (const Row& row : rows) {
    // A fresh world and client for each row, so no room, nickname or property carries over from
    // the row before.
    NetScript net;
    LogCapture quiet;
    const double start = Time::UnscaledTime();
    const ScriptRun run = net.Play(row.script);
    EXPECT_EQ(run.exitCode, 1) << row.script;
    EXPECT_NE(run.verdict.find(row.reason), std::string::npos) << row.script << "\n" << run.verdict;
    // Malformed conditions are given "timeout 5" in the table, so one that waited instead of
    // failing at once would break this limit. Rows that are meant to time out use 0.2 s and stay
    // under it.
    EXPECT_LT(Time::UnscaledTime() - start, 1.0) << row.script << ": failed only at its time-out";
  }
}

TEST(NetSteps, ARunWithoutAClientSaysSo) {
  NetScript net;
  // Takes back the client that the NetScript constructor registered. The loop then tries one step
  // and one condition, since the two reach RunClient by different paths.
  NetworkScenario::Current().Use(nullptr);
  LogCapture quiet;
  for (const char* script : {"net connect", "expect net state Disconnected"}) {
    const ScriptRun run = net.Play(script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.verdict.find("this run has no network client"), std::string::npos) << run.verdict;
  }
}

// The script's player meets one driven here through a real server on loopback.
TEST(NetSteps, ScriptedPlayerMeetsAnotherThroughTheServer) {
  Net::EmbeddedServer server;
  Net::ServerOptions serverOptions;
  serverOptions.bindAddress = "127.0.0.1";
  // Port 0 lets the system choose a free port, so runs don't collide; server.Port() then tells
  // which one it was.
  serverOptions.port = 0;
  ASSERT_TRUE(server.Start(serverOptions));
  const std::string address = "127.0.0.1:" + std::to_string(server.Port());
  Net::NetworkSettings settings;
  settings.RegionAddresses["eu"] = address;
  NetScript net(RealClock(), settings);
  LogCapture quiet;

  // Bob lives in the same runtime as the script's client, so RunUntil moves both of them on. He
  // creates the room and is therefore actor 1; the script's player joins second as actor 2.
  Net::NetworkClient bob(settings);
  bob.SetNickName("Bob");
  ASSERT_TRUE(bob.ConnectUsingSettings());
  ASSERT_TRUE(net.world.runtime().RunUntil([&] { return bob.IsConnectedAndReady(); }, 5));
  bob.CreateRoom("Meet");
  ASSERT_TRUE(net.world.runtime().RunUntil([&] { return bob.InRoom(); }, 5));
  GameObject* bobsProbe = bob.Instantiate("Prefabs/NetProbe", Vector3(2, 0, 0), IdentityRotation());
  ASSERT_NE(bobsProbe, nullptr);
  bob.SetLocalPlayerProperties({{"colour", "blue"}});
  // Bob answers what the script's player does.
  bool moved = false, greeted = false;
  // Runs in each frame while the script plays, and the two flags make Bob act once. He moves his
  // probe from (2, 0, 0) only when both players are in the room, so the script's check for (5, 0,
  // 0) shows that a later change arrived and not just the spawn position.
  net.world.runtime().AddStageHandler(FrameStage::Tasks, [&] {
    if (!moved && bob.CurrentRoom() && bob.CurrentRoom()->PlayerCount() == 2) {
      bobsProbe->GetTransform()->SetPosition(Vector3(5, 0, 0));
      moved = true;
    }
    const Net::NetworkPlayer* alice = bob.CurrentRoom() ? bob.CurrentRoom()->FindPlayer(2) : nullptr;
    // The "ready" property is the script's signal: Bob greets only after seeing it, which also
    // shows that player properties reach him.
    if (!greeted && alice && alice->CustomProperties.count("ready")) {
      bob.SendRpc(*bobsProbe->GetComponent<Net::NetworkView>(), "Greet", Net::RpcTarget::Others, 0, {"from-bob"},
                  false);
      greeted = true;
    }
  });

  // The order matters for the received list: the script waits for Bob's greeting before sending
  // its own, so from-bob is entry 0 and from-alice entry 1.
  const ScriptRun run = net.Play(R"(
    net nick Alice
    net connect
    until net state ConnectedToMaster timeout 5
    net lobby
    until net listed Meet timeout 5
    net joinrandom
    until net room Meet timeout 5
    expect net players 2
    until net object NetProbe@Bob timeout 5
    until net playerprop Bob colour blue timeout 5
    until net near NetProbe@Bob 5 0 0 0.01 timeout 5
    net spawn Prefabs/NetProbe 0 1 0
    net move NetProbe 1 1 0
    net prop ready true
    until net rpcseen Greet from-bob timeout 5
    net rpc Greet Others from-alice
  )");
  ASSERT_EQ(run.exitCode, 0) << run.verdict;

  // Bob sees the script's object arrive at its new place and its call.
  Net::NetworkView* copy = bob.FindView(2001);
  const auto& received = NetworkScenario::Current().Received();
  // The script ends as soon as its last call is sent, so more frames are needed for delivery. The
  // view is looked up again each time, as it may not have arrived yet. Id 2001 is the first object
  // of actor 2, as 1001 is for actor 1.
  ASSERT_TRUE(net.world.runtime().RunUntil(
      [&] {
        copy = bob.FindView(2001);
        return copy && glm::distance(copy->GetTransform()->Position(), Vector3(1, 1, 0)) < 0.01f &&
               received.size() == 2;
      },
      5));
  EXPECT_EQ(received[1].Method, "Greet");
  EXPECT_EQ(received[1].SenderActor, 2);
  EXPECT_EQ(received[1].Arguments, std::vector<std::string>{"from-alice"});

  // A second script on the same client, which is still in the room. The name resolves to this
  // client's copy of Bob's probe, so the step fails on ownership and not because the object is
  // unknown.
  const ScriptRun forbidden = net.Play("net move NetProbe@Bob 0 0 0");
  EXPECT_EQ(forbidden.exitCode, 1);
  EXPECT_NE(forbidden.verdict.find("'NetProbe@Bob' belongs to actor 1, not to this player"), std::string::npos)
      << forbidden.verdict;
}

// A dropped player comes back to their place, and takes the master role when its holder
// leaves: the script's player against one driven here, through a real server on loopback.
TEST(NetSteps, ScriptedPlayerRejoinsAndTakesOverAsMaster) {
  Net::EmbeddedServer server;
  Net::ServerOptions serverOptions;
  serverOptions.bindAddress = "127.0.0.1";
  serverOptions.port = 0;
  ASSERT_TRUE(server.Start(serverOptions));
  Net::NetworkSettings settings;
  settings.RegionAddresses["eu"] = "127.0.0.1:" + std::to_string(server.Port());
  NetScript net(RealClock(), settings);
  LogCapture quiet;

  Net::NetworkClient bob(settings);
  bob.SetNickName("Bob");
  ASSERT_TRUE(bob.ConnectUsingSettings());
  ASSERT_TRUE(net.world.runtime().RunUntil([&] { return bob.IsConnectedAndReady(); }, 5));
  Net::RoomOptions options;
  // Keeps a dropped player's place for 5000 ms, time enough for the script to disconnect and
  // rejoin.
  options.PlayerTtl = 5000;
  bob.CreateRoom("Back", options);
  ASSERT_TRUE(net.world.runtime().RunUntil([&] { return bob.InRoom(); }, 5));
  // Bob hands the room over once the script's player says it is back.
  std::vector<bool> leftInactive;
  // Records whether each departure Bob sees is a player who is inactive, with the place kept, or
  // one who is gone.
  bob.PlayerLeft.Add([&](const Net::NetworkPlayer& p) { leftInactive.push_back(p.IsInactive); });
  // Bob leaves once actor 2 is active and has set "back", which the script does after rejoining.
  // His leaving is what passes the master role on.
  net.world.runtime().AddStageHandler(FrameStage::Tasks, [&] {
    const Net::NetworkPlayer* alice = bob.CurrentRoom() ? bob.CurrentRoom()->FindPlayer(2) : nullptr;
    if (alice && !alice->IsInactive && alice->CustomProperties.count("back")) bob.LeaveRoom();
  });

  // "look" is set before the disconnect and tested after the rejoin without being set again, so it
  // has to survive the drop. The last lines wait until Alice is master and then set a room
  // property in that role.
  const ScriptRun run = net.Play(R"(
    net nick Alice
    net connect
    until net state ConnectedToMaster timeout 5
    net join Back
    until net room Back timeout 5
    expect net master Bob
    net prop look 7
    until net playerprop Alice look 7 timeout 5
    net disconnect
    until net state Disconnected timeout 5
    net rejoin
    until net room Back timeout 5
    expect net playerprop Alice look 7
    expect net players 2
    net prop back true
    until net master Alice timeout 5
    net roomprop stage 2
    until net roomprop stage 2 timeout 5
  )");
  ASSERT_EQ(run.exitCode, 0) << run.verdict;
  // One entry, and it is true: Bob saw a single departure, the inactive one.
  EXPECT_EQ(leftInactive, std::vector<bool>{true}) << "the dropped player kept their place";
  // Still actor 2: the rejoin gave back the old place and did not add a new player.
  EXPECT_EQ(net.client->LocalActorNumber(), 2);
}

}  // namespace
