#include "game/gameplay/AdBreak.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/Character.h"
#include "game/shell/IAdBreakService.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;

constexpr int kCharacterLayer = 6;

// Counts the breaks asked for; each one ends when the test says, or at once with an error.
class ScriptedAdBreaks final : public Infrastructure::IAdBreakService {
 public:
  Engine::Task<> WaitForAdAndShow() override {
    ++asked;
    if (fails) throw std::runtime_error("the coffee-break window is missing");
    running = Engine::TaskCompletionSource<>();
    return running.Task();
  }
  void EndBreak() { running.TrySetResult(); }

  int asked = 0;
  bool fails = false;
  Engine::TaskCompletionSource<> running;
};

// A zone on its own object, the player's character, and the analytics events the zone sends.
class AdBreakZone : public ::testing::Test {
 protected:
  AdBreakZone() {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      if (name != "LogScreen") floors.push_back(name + " " + ORBEX::AnalyticsManager::ConvertFieldsToString(f));
    };
  }
  AdBreak* MakeZone(float initialDelay = 0) {
    auto* zone = GameObject::Create("FloorZone")->AddComponent<AdBreak>();
    zone->initialDelay = initialDelay;
    zone->triggerLayers = 1u << kCharacterLayer;
    zone->floorNumber = 12;
    zone->isAnalytic = true;
    zone->Construct(adBreaks);
    world.runtime().RunFrames(1);
    return zone;
  }
  static Engine::Collider* MakeCharacter(const std::string& name, int layer = kCharacterLayer) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->AddComponent<Character>();
    return object->AddComponent<Engine::BoxCollider>();
  }
  // A copy of another player's character, as this device's network client sees it in a room.
  Engine::Collider* MakeOthersCopy() {
    Engine::Collider* body = MakeCharacter("OthersCopy");
    body->GetGameObject()->AddComponent<Engine::Net::NetworkView>()->Setup(&client, 1001, 2, "Character");
    return body;
  }
  void RunSeconds(float seconds) { world.runtime().RunFor(seconds); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<ScriptedAdBreaks> adBreaks = std::make_shared<ScriptedAdBreaks>();
  Engine::Net::NetworkClient client{[] {
    Engine::Net::NetworkSettings settings;
    settings.StartEmbeddedServer = false;
    return settings;
  }()};
  std::vector<std::string> floors;
};

}  // namespace

// Only the local player's own character on the zone's layers asks for a break and reports the
// floor. A crate, the character on another layer and another player's copy in the room do
// nothing on this device (the copy used to trigger this device's break and floor report).
TEST_F(AdBreakZone, OnlyThisPlayersOwnCharacterOnTheZonesLayersTriggersIt) {
  // clang-format off
  const std::vector<std::pair<std::string, std::function<Engine::Collider*()>>> rows = {
    {"a crate", [] { return GameObject::Create("Crate")->AddComponent<Engine::BoxCollider>(); }},
    {"the character on the default layer", [] { return MakeCharacter("Player", 0); }},
    {"another player's copy", [this] { return MakeOthersCopy(); }},
  };
  // clang-format on
  AdBreak* zone = MakeZone();
  for (const auto& [who, make] : rows) {
    zone->OnTriggerEnter(make());
    EXPECT_EQ(adBreaks->asked, 0) << who;
    EXPECT_FALSE(zone->IsLocalCooldown()) << who;
  }
  EXPECT_TRUE(floors.empty());

  zone->OnTriggerEnter(MakeCharacter("Player"));
  EXPECT_EQ(adBreaks->asked, 1);
  EXPECT_TRUE(zone->WasActivated());
  EXPECT_EQ(floors, std::vector<std::string>{"Floor message:number_12"});
}

// While a break runs and for 10 s of real time after it ends the zone rests; then it asks
// again, and its floor, reported on the first entry, is not reported twice in the scene.
TEST_F(AdBreakZone, TheZoneRestsWhileTheBreakRunsAndForItsCooldownAfter) {
  AdBreak* zone = MakeZone();
  Engine::Collider* player = MakeCharacter("Player");
  zone->OnTriggerEnter(player);
  RunSeconds(30);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);  // the first break is still running

  adBreaks->EndBreak();
  RunSeconds(9.5f);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);
  RunSeconds(0.6f);
  EXPECT_FALSE(zone->IsLocalCooldown());
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 2);
  EXPECT_EQ(floors, std::vector<std::string>{"Floor message:number_12"});
}

// A one-time zone asks once and never again; one not marked for analytics reports no floor.
TEST_F(AdBreakZone, AOneTimeZoneTriggersOnceAndAPlainZoneReportsNoFloor) {
  AdBreak* zone = MakeZone();
  zone->onetime = true;
  zone->isAnalytic = false;
  Engine::Collider* player = MakeCharacter("Player");
  zone->OnTriggerEnter(player);
  adBreaks->EndBreak();
  RunSeconds(60);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);
  EXPECT_TRUE(floors.empty());
}

// A break that fails still ends in the cooldown: 10 s later the zone asks again (it used to stay
// blocked until the scene was reloaded). The failure is logged with the zone's name.
TEST_F(AdBreakZone, AFailedBreakEndsInTheCooldownLikeAnyOther) {
  adBreaks->fails = true;
  AdBreak* zone = MakeZone();
  Engine::Collider* player = MakeCharacter("Player");
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);
  EXPECT_TRUE(log.Contains("AdBreak 'FloorZone': the ad break failed: the coffee-break window is missing"));
  RunSeconds(5);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);
  RunSeconds(5.1f);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 2);
}

// Before its initial delay of game time the zone does nothing, not even the floor report.
TEST_F(AdBreakZone, NothingHappensBeforeTheInitialDelay) {
  AdBreak* zone = MakeZone(3);
  Engine::Collider* player = MakeCharacter("Player");
  RunSeconds(2.9f);
  zone->OnTriggerEnter(player);
  EXPECT_FALSE(zone->IsReady());
  EXPECT_EQ(adBreaks->asked, 0);
  EXPECT_TRUE(floors.empty());
  RunSeconds(0.2f);
  zone->OnTriggerEnter(player);
  EXPECT_EQ(adBreaks->asked, 1);
}

}  // namespace Game::Scripts::Level
