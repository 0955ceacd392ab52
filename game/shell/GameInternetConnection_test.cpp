/*
 * Drives the watchdog through losses and returns of the internet by setting the reachability and
 * stepping the runtime. Watchdog builds the object and runs its first frame, and RunFor then lets
 * enough real time pass for checks to happen. The session, the reachability and the time scale are
 * shared by the whole process, so the tests put them back.
 */
#include "game/shell/GameInternetConnection.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkSession.h"

namespace Game::Scripts {
namespace {

using Engine::Application;
using Engine::NetworkReachability;
using Engine::Time;

// A watchdog in a level of online play, with its panel, on the virtual clock.
class GameInternetConnectionTest : public Engine::Net::Testing::NetTest {
 protected:
  // Without this the next test would start with this test's client in the session, or offline.
  ~GameInternetConnectionTest() override {
    Engine::Net::NetworkSession::Current().Use(nullptr);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // The session gets its client and the watchdog its panel before the first step, because Start
  // reads both. The panel begins active, so that a hide by Start can be seen.
  GameInternetConnection* Watchdog(Engine::Net::NetworkClient* client) {
    Engine::Net::NetworkSession::Current().Use(client);
    auto* object = Engine::GameObject::Create("InternetWatchdog");
    panel = Engine::GameObject::Create("NoInternetPanel");
    panel->SetActive(true);
    auto* watchdog = object->AddComponent<GameInternetConnection>();
    watchdog->noInternetPanel = panel;
    runtime.Step();  // its first frame
    return watchdog;
  }
  void RunFor(double realSeconds) {
    // The end is measured in unscaled time; scaled time stands still during a pause, and the loop
    // would not end.
    const double end = Time::UnscaledTime() + realSeconds;
    while (Time::UnscaledTime() < end) runtime.Step();
  }
  static void Offline() { Application::SetInternetReachability(NetworkReachability::NotReachable); }
  static void Online() { Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork); }

  Engine::GameObject* panel = nullptr;
};

TEST_F(GameInternetConnectionTest, OnlinePlayPausesAtTheFirstOfflineCheckAndResumesAtTheFirstOnlineOne) {
  GameInternetConnection* watchdog = Watchdog(&Connected("Alice"));
  ASSERT_TRUE(watchdog->IsWatching());
  EXPECT_TRUE(panel->ActiveSelf()) << "an online start leaves the panel as it is";
  panel->SetActive(false);
  RunFor(8);
  EXPECT_FALSE(watchdog->IsPaused());

  Offline();
  // The longest interval is 4 s, so 4.05 s always holds a check.
  RunFor(4.05);  // one check: every interval is at least the pause delay
  EXPECT_TRUE(watchdog->IsPaused());
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(panel->ActiveSelf());
  RunFor(12);  // still offline: stays paused, the panel stays
  EXPECT_TRUE(watchdog->IsPaused());
  EXPECT_TRUE(panel->ActiveSelf());

  Online();
  // The first online check adds at least 2 s, which is already more than the resumeDelay of 1.
  RunFor(4.05);
  EXPECT_FALSE(watchdog->IsPaused());
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(panel->ActiveSelf());
}

// In the second row the scale 0.5 is saved, the pause sets 0, and the destruction brings 0.5 back.
// In the third the watchdog never paused, so the 0 set by someone else stays.
TEST_F(GameInternetConnectionTest, TheTimeScaleItFoundIsWhatComesBackAndOthersPausesAreLeftAlone) {
  struct Case {
    const char* name;
    float before;  // the time scale someone else set
    bool offline;  // the watchdog pauses
    bool destroy;  // destroyed (else resumed by the internet's return)
    float after;
  };
  // clang-format off
  const Case cases[] = {
      {"slow motion, resumed",          0.5f, true,  false, 0.5f},
      {"slow motion, destroyed paused", 0.5f, true,  true,  0.5f},
      {"another pause, destroyed",      0.0f, false, true,  0.0f},
      {"normal, destroyed paused",      1.0f, true,  true,  1.0f},
  };
  // clang-format on
  Engine::Net::NetworkClient& client = Connected("Alice");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row before may have ended offline, and this watchdog must start with the internet there.
    Online();
    Time::SetTimeScale(c.before);
    GameInternetConnection* watchdog = Watchdog(&client);
    if (c.offline) Offline();
    RunFor(4.05);
    EXPECT_EQ(watchdog->IsPaused(), c.offline);
    if (c.destroy) {
      Engine::Object::Destroy(watchdog->GetGameObject());
      // The step lets the destruction go through, so OnDestroy has run before the time scale is
      // read.
      runtime.Step();
    } else {
      Online();
      RunFor(4.05);
      ASSERT_FALSE(watchdog->IsPaused());
      // Even a resumed watchdog is destroyed, so that it does not go on checking during the next
      // row.
      Engine::Object::Destroy(watchdog->GetGameObject());
      runtime.Step();
    }
    EXPECT_EQ(Time::TimeScale(), c.after);
  }
  // The fixture's destructor does not reset the time scale, so the test does it here.
  Time::SetTimeScale(1);
}

// Each client fails another part of the condition in Start: one is in offline mode, one is not
// connected, and one is null.
TEST_F(GameInternetConnectionTest, SinglePlayAndAStartWithoutAConnectionHideThePanelAndNeverCheck) {
  Engine::Net::NetworkClient single;
  single.SetOfflineMode(true);
  Engine::Net::NetworkClient unconnected;
  for (Engine::Net::NetworkClient* client :
       {&single, &unconnected, static_cast<Engine::Net::NetworkClient*>(nullptr)}) {
    Online();
    GameInternetConnection* watchdog = Watchdog(client);
    EXPECT_TRUE(watchdog->IsOfflineMode());
    EXPECT_FALSE(watchdog->IsWatching());
    EXPECT_FALSE(panel->ActiveSelf());
    Offline();
    // Ten seconds would hold at least two checks if a watch were running.
    RunFor(10);
    EXPECT_FALSE(watchdog->IsPaused());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
  }
}

TEST_F(GameInternetConnectionTest, SinglePlayStartedWhilePausedResumesAndStopsWatching) {
  Engine::Net::NetworkClient& client = Connected("Alice");
  GameInternetConnection* watchdog = Watchdog(&client);
  Offline();
  RunFor(4.05);
  ASSERT_TRUE(watchdog->IsPaused());
  client.Disconnect();
  // The device stays offline, so the resume below can only come from the client's offline mode and
  // not from the internet's return.
  client.SetOfflineMode(true);
  RunFor(4.05);
  EXPECT_FALSE(watchdog->IsPaused());
  EXPECT_FALSE(watchdog->IsWatching());
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Game::Scripts
