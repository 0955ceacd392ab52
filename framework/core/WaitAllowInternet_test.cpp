/*
 * Drives WaitAllowInternet by hand through simulated network states and checks both its answers
 * and the panel it shows. The waits come from NetworkReachabilityHandler, and each Step asks the
 * wait once and then lets one frame pass. Taps on the real panel's buttons change the shared
 * WiFi-only switch, whose effect shows in the answer of the next step. Closed panels get a second
 * to disappear where later checks depend on it.
 */
#include "framework/core/WaitAllowInternet.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/NetworkReachabilityHandler.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/WarningPanel.h"

namespace {

using Engine::NetworkReachability;
using ORBEX::NetworkReachabilityHandler;
using ORBEX::WaitAllowInternet;
using ORBEX::WarningPanel;

constexpr const char* kPanelPath = "ServiceContainer/ServiceCanvas/WarningPanel(Clone)";

class WaitAllowInternetTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  static void Network(NetworkReachability r) { Engine::Application::SetInternetReachability(r); }
  // One step of the wait, then a frame, as the loader's routine sees it.
  bool Step(WaitAllowInternet& wait) {
    const bool waits = wait.MoveNext();
    Frames(1);
    return waits;
  }
  // Needs a visible panel, as wait.panel() is used without a test; the callers assert
  // dialogVisible first.
  static std::string Message(WaitAllowInternet& wait) {
    Engine::Transform* t = wait.panel()->GetTransform()->Find("Window/Message");
    return t->GetGameObject()->GetComponent<Engine::UI::Text>()->GetText();
  }
};

TEST_F(WaitAllowInternetTest, WithTheNetworkTheWaitEndsAtOnceWithoutAPanel) {
  // clang-format off
  const struct { NetworkReachability network; bool wifiOnly; } rows[] = {
    {NetworkReachability::ReachableViaLocalAreaNetwork, false},
    {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    {NetworkReachability::ReachableViaCarrierDataNetwork, false},
  };
  // clang-format on
  for (const auto& row : rows) {
    Network(row.network);
    // Set for every row, because the switch is static and would otherwise carry over from the row
    // before. The fourth combination, mobile data with WiFi only, has its own test below.
    NetworkReachabilityHandler::SetIsUseWiFiOnly(row.wifiOnly);
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    EXPECT_FALSE(Step(*wait));
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

TEST_F(WaitAllowInternetTest, WithoutNetworkThePanelComesOnTheSecondStepAndGoesWithTheNetwork) {
  Network(NetworkReachability::NotReachable);
  auto wait = NetworkReachabilityHandler::WaitAllowLoading();
  // The first step only records the state, and the second finds it unchanged and opens the panel.
  EXPECT_TRUE(Step(*wait));
  EXPECT_FALSE(wait->dialogVisible());
  EXPECT_TRUE(Step(*wait));
  ASSERT_TRUE(wait->dialogVisible());
  EXPECT_EQ(Message(*wait), "Waiting for network connection");
  EXPECT_TRUE(wait->panel()->IsEndlessProgressEnabled());
  // Further steps keep waiting while the panel stays up.
  EXPECT_TRUE(Step(*wait));
  EXPECT_TRUE(Step(*wait));
  Network(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(Step(*wait));
  EXPECT_FALSE(wait->dialogVisible());
  // A closing panel is destroyed after 0.5 s, so one second covers its whole way out.
  RunFor(1.0f);
  EXPECT_FALSE(WarningPanel::IsShown());

  UseLanguage(ORBEX::Languages::Language::Russian);
  EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), "Ожидание сетевого подключения");
}

TEST_F(WaitAllowInternetTest, OnMobileDataWhileWiFiOnlyThePanelOffersToLiftTheRestriction) {
  // clang-format off
  const struct { const char* what; bool switchOff; const char* button; bool wifiOnlyAfter; } rows[] = {
    {"accept, toggle left on", false, "/Window/Buttons/Accept", true},
    {"accept, toggle off", true, "/Window/Buttons/Accept", false},
    {"cancel", false, "/Window/Buttons/Cancel", false},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Network(NetworkReachability::ReachableViaCarrierDataNetwork);
    NetworkReachabilityHandler::SetIsUseWiFiOnly(true);
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    EXPECT_TRUE(Step(*wait));
    EXPECT_TRUE(Step(*wait));
    ASSERT_TRUE(wait->dialogVisible());
    EXPECT_EQ(Message(*wait), "Recommended to use WiFi only");
    // Only the toggle moves here; the switch itself changes when the accept button reads the
    // toggle.
    if (row.switchOff)
      wait->panel()
          ->GetTransform()
          ->Find("Window/Toggle")
          ->GetGameObject()
          ->GetComponent<Engine::UI::Toggle>()
          ->SetIsOn(false);
    ASSERT_TRUE(Tap(std::string(kPanelPath) + row.button));
    EXPECT_EQ(NetworkReachabilityHandler::isUseWiFiOnly(), row.wifiOnlyAfter);
    // The answer equals the switch: still on, mobile data does not count and the wait goes on;
    // lifted, the same network ends it.
    EXPECT_EQ(Step(*wait), row.wifiOnlyAfter);
    // Matters for the first row, whose wait still counts its panel as visible. The second that
    // follows lets the old panel go, so the next row's path finds its own.
    wait->HideMessage();
    RunFor(1.0f);
  }
}

TEST_F(WaitAllowInternetTest, TheCallersConditionsHoldThePanelBackOrAbandonTheWait) {
  Network(NetworkReachability::NotReachable);
  bool display = false, stillWait = true;
  auto wait = NetworkReachabilityHandler::WaitAllowLoading([&] { return stillWait; }, [&] { return display; });
  // The network state is recorded on the first of these steps, and the display condition alone
  // holds the panel back on the other three.
  for (int step = 0; step < 4; ++step) EXPECT_TRUE(Step(*wait));
  EXPECT_FALSE(wait->dialogVisible());
  display = true;
  // One step is enough now, since the state has already held.
  EXPECT_TRUE(Step(*wait));
  EXPECT_TRUE(wait->dialogVisible());
  stillWait = false;
  // The network is still missing here, so the end comes from the caller's condition, and the panel
  // goes with it.
  EXPECT_FALSE(Step(*wait));
  EXPECT_FALSE(wait->dialogVisible());

  // A panel closed elsewhere is simply forgotten.
  stillWait = true;
  auto other = NetworkReachabilityHandler::WaitAllowLoading();
  Step(*other);
  Step(*other);
  ASSERT_TRUE(other->dialogVisible());
  // The panel vanishes without the wait being told, so HideMessage has nothing left to close and
  // must still clear its flag.
  Engine::Object::DestroyImmediate(other->panel()->GetGameObject());
  other->HideMessage();
  EXPECT_FALSE(other->dialogVisible());
}

}  // namespace
