#include "game/multiplayer/NetReconnectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "game/multiplayer/UnreachableServer.h"

namespace {

using Engine::Net::DisconnectCause;

double Now() { return Engine::Time::GameTime(); }

// A manager with its overlay over a client whose connections never complete, the events it
// raised with their game times, and its log lines with theirs.
class ReconnectTest : public ::testing::Test {
 protected:
  ReconnectTest() {
    Engine::Net::NetworkSession::Current().Use(&client);
    overlay = Engine::GameObject::Create("ReconnectingUI");
    status = Engine::GameObject::Create("Status")->AddComponent<Engine::UI::Text>();
    status->GetTransform()->SetParent(overlay->GetTransform());
    auto* root = Engine::GameObject::Create("NetReconnectManager");
    root->SetActive(false);
    manager = root->AddComponent<NetReconnectManager>();
    manager->reconnectingUI = overlay;
    manager->statusText = status;
    root->SetActive(true);
    manager->OnReconnectStarted.Add([this] { events.push_back({"started", Now()}); });
    manager->OnReconnectSuccess.Add([this] { events.push_back({"success", Now()}); });
    manager->OnReconnectFailed.Add([this] { events.push_back({"failed", Now()}); });
    manager->OnDisconnectedEvent.Add([this](DisconnectCause) { events.push_back({"disconnected", Now()}); });
    world.runtime().RunFrames(1);
  }
  ~ReconnectTest() override { Engine::Net::NetworkSession::Current().Use(nullptr); }

  void RunFor(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
      Absorb();  // lines logged between frames, at the time they were logged
      world.runtime().Step();
      Absorb();
    }
  }
  void Absorb() {
    for (; seen < logs.Lines().size(); ++seen) timed.push_back({logs.Lines()[seen].text, Now()});
  }
  // The game time of the first log line holding the text; -1 when none did.
  double TimeOf(const std::string& text) {
    Absorb();
    for (const auto& [line, at] : timed)
      if (line.find(text) != std::string::npos) return at;
    return -1;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& [name, at] : events) names.push_back(name);
    return names;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture logs;
  Engine::Net::NetworkClient client{Game::Testing::UnreachableServerSettings()};
  Engine::GameObject* overlay = nullptr;
  Engine::UI::Text* status = nullptr;
  NetReconnectManager* manager = nullptr;
  std::vector<std::pair<std::string, double>> events;
  std::vector<std::pair<std::string, double>> timed;
  std::size_t seen = 0;
};

}  // namespace

TEST_F(ReconnectTest, TheOverlayIsHiddenUntilAReconnectStarts) {
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(manager->IsReconnecting());
}

// The client's values for play and for an interstitial: the keep-alive in seconds and the
// send rate per second, as the connection keeper has them.
TEST_F(ReconnectTest, AppliesThePlayAndAdSettingsToTheClient) {
  struct Case {
    const char* name;
    void (*raise)();
    int disconnectTimeoutMs;
    int keepAliveS;
    int sendRate;
  };
  // clang-format off
  const Case cases[] = {
      {"at start",               nullptr,                                                     30000, 80, 20},
      {"an interstitial shows",  [] { ORBEX::AdsManager::OnInterstitialShown().Invoke(); },  90000, 90, 10},
      {"the interstitial closed",[] { ORBEX::AdsManager::OnInterstitialClosed().Invoke(); }, 30000, 80, 20},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.raise) c.raise();
    EXPECT_EQ(client.Settings().DisconnectTimeoutMs, c.disconnectTimeoutMs);
    EXPECT_EQ(client.Settings().KeepAliveInBackgroundS, c.keepAliveS);
    EXPECT_EQ(client.Settings().SendRate, c.sendRate);
    EXPECT_TRUE(client.Settings().RunInBackground);
  }
  // Gone, it no longer answers the ad events.
  Engine::GameObject::DestroyImmediate(manager->GetGameObject());
  ORBEX::AdsManager::OnInterstitialShown().Invoke();
  EXPECT_EQ(client.Settings().KeepAliveInBackgroundS, 80);
}

// Tries after waits of 2, 3 and 4.5 s, each given 10 s: a reconnect that never succeeds gives
// up 39.5 s after it started, with the overlay shown throughout and the attempt on its line.
TEST_F(ReconnectTest, GivesUpAfterThreeGrowingWaits) {
  manager->OnDisconnected(DisconnectCause::ServerTimeout);
  EXPECT_FALSE(manager->IsReconnecting()) << "a disconnect alone starts nothing";
  const double start = Now();
  manager->ManualReconnect();
  EXPECT_TRUE(overlay->ActiveSelf());
  struct Mark {
    const char* line;
    double at;  // s from the start
  };
  // clang-format off
  const Mark marks[] = {
      {"Waiting 2.0s before reconnect attempt...", 0},
      {"Reconnect attempt 1 failed (timeout)",     12},
      {"Waiting 3.0s before reconnect attempt...", 12},
      {"Reconnect attempt 2 failed (timeout)",     25},
      {"Waiting 4.5s before reconnect attempt...", 25},
      {"Max reconnect attempts reached. Giving up.", 39.5},
      {"Show disconnect UI for cause: ServerTimeout", 39.5},
  };
  // clang-format on
  RunFor(20);
  EXPECT_EQ(status->GetText(), "Reconnecting... Attempt 2/3");
  EXPECT_TRUE(overlay->ActiveSelf());
  RunFor(25);
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.line);
    EXPECT_NEAR(TimeOf(mark.line) - start, mark.at, 0.1);
  }
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"disconnected", "started", "failed"}));
  EXPECT_NEAR(events.back().second - start, 39.5, 0.1);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(manager->IsReconnecting());
}

// A client that is connected when its try comes has what the routine is for: success after
// the first wait, never a failure after three passes.
TEST_F(ReconnectTest, AnAlreadyConnectedClientIsASuccess) {
  client.SetOfflineMode(true);
  ASSERT_TRUE(manager->IsConnected());
  const double start = Now();
  manager->StartReconnect();
  RunFor(20);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"started", "success"}));
  EXPECT_NEAR(events.back().second - start, 2, 0.05);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_EQ(manager->ReconnectAttempts(), 0);
}

// While a routine runs, a manual reconnect only logs; a cancel during a wait hides the overlay
// and raises nothing.
TEST_F(ReconnectTest, ManualReconnectWhileRunningAndCancelDuringTheWait) {
  manager->ManualReconnect();
  RunFor(1);
  manager->ManualReconnect();
  EXPECT_GE(TimeOf("Already reconnecting"), 0);
  EXPECT_EQ(manager->ReconnectAttempts(), 1) << "the running routine goes on";
  manager->CancelReconnect();
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(manager->IsReconnecting());
  RunFor(45);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"started"}));
  EXPECT_EQ(TimeOf("Attempting ReconnectAndRejoin"), -1) << "the cancelled wait never ended in a try";
}

// Errors are logged always, information only with the debug logs on.
TEST_F(ReconnectTest, QuietWithoutDebugLogsButForErrors) {
  manager->showDebugLogs = false;
  manager->ManualReconnect();
  RunFor(45);
  EXPECT_EQ(TimeOf("Manual reconnect triggered"), -1);
  EXPECT_EQ(TimeOf("Reconnect attempt 1 failed"), -1);
  EXPECT_GE(TimeOf("[Reconnect] Reconnection failed!"), 0);
}
