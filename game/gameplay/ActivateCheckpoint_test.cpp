#include "game/gameplay/ActivateCheckpoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/ORBEXSettings.h"
#include "game/gameplay/ICheckpointService.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Checkpoints {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Sdk::AdMediation;
using Engine::Sdk::AdShowOutcome;
using Engine::Sdk::AdShowResult;
using Engine::Sdk::AdType;
using GameResources::ResourceType;

// The checkpoint service as the progress record would keep it, with every change noted.
class RecordedCheckpoints final : public Infrastructure::ICheckpointService {
 public:
  void AddOnChangeCheckpoint(ChangeHandler handler) override { _changed.Add(std::move(handler)); }
  void RemoveOnChangeCheckpoint(const ChangeHandler& handler) override { _changed.Remove(handler); }
  int GetCurrentCheckpoint() override { return current; }
  void ChangeCheckpoint(int number, Vector3 position, bool isSavable) override {
    current = number;
    changes.push_back(std::to_string(number) + " at " + std::to_string(static_cast<int>(position.y)) +
                      (isSavable ? " saved" : " in memory"));
    _changed.Invoke();
  }

  int current = -1;
  std::vector<std::string> changes;

 private:
  Engine::Event<> _changed;
};

struct Floor {
  ActivateCheckpoint* point;
  Engine::UI::Button* ads;
  Engine::UI::Button* shop;
  Engine::UI::Button* free;
  GameResources::ResourceBilling* billing;

  bool Shown() const {
    return ads->GetGameObject()->ActiveSelf() && shop->GetGameObject()->ActiveSelf() &&
           free->GetGameObject()->ActiveSelf();
  }
  bool Hidden() const {
    return !ads->GetGameObject()->ActiveSelf() && !shop->GetGameObject()->ActiveSelf() &&
           !free->GetGameObject()->ActiveSelf();
  }
};

class SavePoints : public ::testing::Test {
 protected:
  static constexpr int kPrice = 50;

  SavePoints() {
    auto& ads = Engine::Sdk::SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 3.0f;
    ads.pauseGameWhileFullscreen = false;
    ORBEX::ORBEXSettings::settings().interstitial_ad_startup_delay = false;
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      analytics.push_back(name + " " + (f.contains("message") ? f.at("message") : ""));
    };
  }

  // Floors 1..count, each with a spawn point one metre per floor up and its three buttons.
  void BuildFloors(int count) {
    floors.clear();
    for (int id = 1; id <= count; ++id) {
      GameObject* object = GameObject::Create("SavePoint" + std::to_string(id));
      GameObject* spawn = GameObject::Create("Spawn");
      spawn->GetTransform()->SetParent(object->GetTransform());
      spawn->GetTransform()->SetPosition({0, static_cast<float>(id), 0});
      auto button = [object](const char* name) {
        GameObject* b = GameObject::Create(name);
        b->GetTransform()->SetParent(object->GetTransform());
        return b->AddComponent<Engine::UI::Button>();
      };
      auto* billing = object->AddComponent<GameResources::ResourceBilling>();
      billing->SetResourceType(ResourceType::Coins);
      billing->SetPrice(kPrice);
      auto* point = object->AddComponent<ActivateCheckpoint>();
      Floor floor{point, button("Ads"), button("Shop"), button("Free"), billing};
      point->SetUp(id, spawn->GetTransform(), floor.ads, floor.shop, floor.free, billing);
      point->Construct(checkpoints);
      floors.push_back(floor);
    }
    world.runtime().RunFrames(1);  // their start binds the buttons
  }
  Floor& At(int id) { return floors[static_cast<std::size_t>(id - 1)]; }
  GameResources::Resource& Coins() { return *GameResources::ResourceSystem::GetResource(ResourceType::Coins); }
  void StartAds() {
    ORBEX::AdsManager::CreateManager();
    world.runtime().RunFor(2.0f);
  }
  std::vector<bool> HiddenFloors() const {
    std::vector<bool> hidden;
    for (const Floor& f : floors) hidden.push_back(f.Hidden());
    return hidden;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<RecordedCheckpoints> checkpoints = std::make_shared<RecordedCheckpoints>();
  std::vector<Floor> floors;
  std::vector<std::string> analytics;
};

}  // namespace

// Each of the three ways saves the floor's spawn in memory only, reports how it was paid and
// hides that floor's buttons and every lower floor's; the higher floors keep theirs.
TEST_F(SavePoints, EachWayToSaveReportsItselfAndHidesTheFloorsBelow) {
  struct Way {
    const char* name;
    int floor;
    int coins;
    const char* analytics;
    int coinsLeft;
  };
  // clang-format off
  const std::vector<Way> ways = {
      {"free",           3, 0,   "Save_Checkpoint Diamonds_floor_3", 0},
      {"paid",           2, 120, "Save_Checkpoint Diamonds_floor_2", 120 - kPrice},
      {"rewarded ad",    4, 0,   "Save_Checkpoint ADS_floor_4",      0},
  };
  // clang-format on
  StartAds();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    checkpoints->current = -1;
    checkpoints->changes.clear();
    analytics.clear();
    Coins().SetCount(way.coins);
    BuildFloors(5);
    const std::string name = way.name;
    if (name == "free") At(way.floor).free->OnClick().Invoke();
    if (name == "paid") At(way.floor).shop->OnClick().Invoke();
    if (name == "rewarded ad") {
      AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::Watched, 1.0f});
      At(way.floor).ads->OnClick().Invoke();
      world.runtime().RunFor(3.0f);
    }
    EXPECT_EQ(checkpoints->changes,
              std::vector<std::string>{std::to_string(way.floor) + " at " + std::to_string(way.floor) + " in memory"});
    EXPECT_EQ(analytics, std::vector<std::string>{way.analytics});
    EXPECT_EQ(Coins().Count(), way.coinsLeft);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(At(id).Hidden(), id <= way.floor) << "floor " << id;
    for (const Floor& f : floors) GameObject::Destroy(f.point->GetGameObject());
    world.runtime().RunFor(2.0f);  // the next ad has loaded
  }
}

// An ad closed early and a price the player cannot pay change nothing and leave the buttons;
// a free save after the closed ad is still reported as the ad's.
TEST_F(SavePoints, AnUnfinishedAdOrAnUnpaidPriceSavesNothing) {
  StartAds();
  BuildFloors(3);
  Coins().SetCount(kPrice - 1);
  At(2).shop->OnClick().Invoke();
  AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{AdShowResult::ClosedEarly, 1.0f});
  At(2).ads->OnClick().Invoke();
  world.runtime().RunFor(3.0f);
  EXPECT_TRUE(checkpoints->changes.empty());
  EXPECT_TRUE(analytics.empty());
  EXPECT_EQ(Coins().Count(), kPrice - 1);
  EXPECT_EQ(HiddenFloors(), (std::vector<bool>{false, false, false}));

  At(2).free->OnClick().Invoke();
  EXPECT_EQ(analytics, std::vector<std::string>{"Save_Checkpoint ADS_floor_2"});
  EXPECT_EQ(HiddenFloors(), (std::vector<bool>{true, true, false}));
}

// Every click of the price button used to add one more purchase handler, so the second paid
// save saved and reported twice (and the third three times).
TEST_F(SavePoints, EveryPaidSaveSavesAndReportsOnce) {
  BuildFloors(2);
  Coins().SetCount(3 * kPrice);
  for (int i = 0; i < 3; ++i) At(2).shop->OnClick().Invoke();
  EXPECT_EQ(checkpoints->changes,
            (std::vector<std::string>{"2 at 2 in memory", "2 at 2 in memory", "2 at 2 in memory"}));
  EXPECT_EQ(analytics.size(), 3u);
  EXPECT_EQ(Coins().Count(), 0);
}

// The buttons go with the level: a new load shows every floor's again, whatever number the
// progress holds; a save point that is gone hears no more changes.
TEST_F(SavePoints, ANewLevelShowsEveryFloorAgainAndAGoneSavePointHearsNothing) {
  BuildFloors(5);
  At(5).free->OnClick().Invoke();
  EXPECT_EQ(HiddenFloors(), (std::vector<bool>(5, true)));
  for (const Floor& f : floors) GameObject::Destroy(f.point->GetGameObject());
  world.runtime().RunFrames(1);
  BuildFloors(5);
  EXPECT_EQ(checkpoints->current, 5);
  EXPECT_EQ(HiddenFloors(), (std::vector<bool>(5, false)));
  for (int id = 1; id <= 5; ++id) EXPECT_TRUE(At(id).Shown());
  checkpoints->ChangeCheckpoint(3, {}, false);
  EXPECT_EQ(HiddenFloors(), (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace Game::Scripts::Checkpoints
