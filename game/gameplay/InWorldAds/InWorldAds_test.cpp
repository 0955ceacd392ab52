#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/InGameAds.h"
#include "engine/testing/TestWorld.h"
#include "framework/ads/AdsTestFixture.h"
#include "framework/core/AdsInterop.h"
#include "game/gameplay/InWorldAds/InWorldAdsHolder.h"
#include "game/gameplay/InWorldAds/InWorldAdsManager.h"
#include "game/gameplay/InWorldAds/InWorldBannerContainer.h"
#include "game/gameplay/InWorldAds/InWorldBannersVisibility.h"

namespace InWorldAds {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Sdk::AdPlacement;

// A camera at the origin looking along +z, slots of billboards around it and a visibility check
// with a detection box 40 m wide on every axis.
class BannerSlots : public ::testing::Test {
 protected:
  BannerSlots() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Engine::Camera>();
    visibility = GameObject::Create("Visibility")->AddComponent<InWorldBannersVisibility>();
    visibility->detectionBounds.size = {40, 40, 40};
  }
  InWorldBannerContainer* Slot(const std::string& name, Vector3 at,
                               InWorldBannerType type = InWorldBannerType::Billboard_970_250) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    auto* slot = object->AddComponent<InWorldBannerContainer>();
    slot->bannerType = type;
    visibility->bannerContainers.emplace_back(slot);
    return slot;
  }
  AdPlacement* Placement(const std::string& name, InWorldBannerType type = InWorldBannerType::Billboard_970_250) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* placement = object->AddComponent<AdPlacement>();
    for (auto& data : visibility->bannersDatas)
      if (data.bannerType == type) {
        data.placement.emplace_back(placement);
        return placement;
      }
    visibility->bannersDatas.push_back({type, {placement}});
    return placement;
  }
  static bool Shown(const InWorldBannerContainer* slot) { return slot->GetGameObject()->ActiveSelf(); }
  void RunSeconds(float seconds) { world.runtime().RunFor(seconds); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::Camera* camera = nullptr;
  InWorldBannersVisibility* visibility = nullptr;
};

}  // namespace

// A slot is shown, and filled, only inside the box and within 45 degrees of the camera's forward
// direction; 60 degrees off, behind, or ahead beyond the box, it is switched off and stays empty.
TEST_F(BannerSlots, ASlotShowsOnlyInTheBoxAndWithinTheAngle) {
  struct Row {
    const char* name;
    Vector3 at;
    bool shown;
  };
  const float rad = 3.14159265f / 180;
  // clang-format off
  const Row rows[] = {
    {"Ahead", {0, 0, 10}, true},
    {"FortyDegreesOff", {10 * std::sin(40 * rad), 0, 10 * std::cos(40 * rad)}, true},
    {"SixtyDegreesOff", {10 * std::sin(60 * rad), 0, 10 * std::cos(60 * rad)}, false},
    {"Above", {0, 10 * std::sin(60 * rad), 10 * std::cos(60 * rad)}, false},
    {"Behind", {0, 0, -10}, false},
    {"AheadBeyondTheBox", {0, 0, 25}, false},
  };
  // clang-format on
  std::vector<InWorldBannerContainer*> slots;
  for (const Row& row : rows) {
    slots.push_back(Slot(row.name, row.at));
    Placement(std::string(row.name) + "Board");
  }
  world.runtime().RunFrames(1);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(Shown(slots[i]), rows[i].shown) << rows[i].name;
    EXPECT_EQ(slots[i]->IsOccuped(), rows[i].shown) << rows[i].name;
  }
}

// With one placement for two seen slots of its type, the nearer slot has it and the farther one
// is shown empty; a slot of another type never takes it.
TEST_F(BannerSlots, TheNearerOfTwoSlotsTakesTheOnlyPlacement) {
  InWorldBannerContainer* far = Slot("Far", {0, 0, 12});
  InWorldBannerContainer* video = Slot("Video", {0, 0, 3}, InWorldBannerType::Video_16_9);
  InWorldBannerContainer* near = Slot("Near", {1, 0, 6});
  AdPlacement* board = Placement("Board");
  world.runtime().RunFrames(1);
  EXPECT_EQ(near->BannerPlacement(), board);
  EXPECT_FALSE(far->IsOccuped());
  EXPECT_TRUE(Shown(far));
  EXPECT_FALSE(video->IsOccuped());
  EXPECT_FALSE(visibility->IsFree(board));
}

// Turned away, the camera's slot empties within one check interval and its placement moves to
// the slot now in front; no placement is ever in two slots.
TEST_F(BannerSlots, TurningAwayFreesThePlacementForAnotherSlot) {
  InWorldBannerContainer* front = Slot("Front", {0, 0, 10});
  InWorldBannerContainer* back = Slot("Back", {0, 0, -10});
  AdPlacement* board = Placement("Board");
  world.runtime().RunFrames(1);
  ASSERT_EQ(front->BannerPlacement(), board);
  camera->GetTransform()->SetRotation(Engine::Quaternion(Vector3(0, 3.14159265f, 0)));
  RunSeconds(0.5f);
  EXPECT_FALSE(Shown(front));
  EXPECT_FALSE(front->IsOccuped());
  EXPECT_EQ(back->BannerPlacement(), board);
  EXPECT_TRUE(board->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(board->GetTransform()->Parent(), back->GetTransform());
}

// A slot that comes into view nearer than a filled one takes that one's placement when none is
// free; the farther slot is left empty.
TEST_F(BannerSlots, ANearerSlotTakesThePlacementOfAFartherOneWhenNoneIsFree) {
  InWorldBannerContainer* far = Slot("Far", {0, 0, 15});
  InWorldBannerContainer* near = Slot("Near", {30, 0, 5});  // outside the box at first
  AdPlacement* board = Placement("Board");
  world.runtime().RunFrames(1);
  ASSERT_EQ(far->BannerPlacement(), board);
  near->GetTransform()->SetPosition({2, 0, 5});
  RunSeconds(0.5f);
  EXPECT_EQ(near->BannerPlacement(), board);
  EXPECT_FALSE(far->IsOccuped());
  EXPECT_TRUE(Shown(far));
}

// A placement set into a slot becomes its child at its pose with its bend, shows, and is kept
// while the slot is full; taken out it is switched off but stays parked under the slot.
TEST_F(BannerSlots, ASlotSeatsOnePlacementAtItsPoseAndParksItWhenRemoved) {
  InWorldBannerContainer* slot = Slot("Slot", {3, 2, 8});
  slot->GetTransform()->SetRotation(Engine::Quaternion(Vector3(0, 0.5f, 0)));
  slot->meshBendAmount = 0.3f;
  slot->meshBendDirection = Engine::Sdk::MeshBendDirection::Negative;
  AdPlacement* board = Placement("Board");
  AdPlacement* other = Placement("Other");
  board->GetTransform()->SetPosition({-4, 0, 0});
  board->GetTransform()->SetLocalScale({5, 5, 5});
  EXPECT_EQ(slot->RemoveBannerPlacement(), nullptr);
  slot->SetBannerPlacement(board);
  slot->SetBannerPlacement(other);
  EXPECT_EQ(slot->BannerPlacement(), board);
  EXPECT_TRUE(board->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(other->GetGameObject()->ActiveSelf());
  EXPECT_EQ(board->GetTransform()->Parent(), slot->GetTransform());
  EXPECT_EQ(board->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(board->GetTransform()->LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(board->GetTransform()->LocalRotation(), Engine::IdentityRotation());
  EXPECT_FLOAT_EQ(board->AppliedBend(), -0.3f);
  EXPECT_EQ(slot->RemoveBannerPlacement(), board);
  EXPECT_FALSE(slot->IsOccuped());
  EXPECT_FALSE(board->GetGameObject()->ActiveSelf());
  EXPECT_EQ(board->GetTransform()->Parent(), slot->GetTransform());
}

namespace {

// The level's holder over a board 4 m wide straight ahead of the camera, and a UI button at the
// screen's centre, over the board.
class BoardClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteData("scenes/Level.json", R"({"objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
      {"name": "Board", "scale": [4, 2, 1], "components": [{"type": "AdPlacement", "_placementId": "tower"}]},
      {"name": "Canvas", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Canvas"},
          {"type": "GraphicRaycaster"}], "children": [
        {"name": "Button", "layer": 5, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [120, 60]},
            {"type": "Image"}, {"type": "Button"}]}]},
      {"name": "InWorldAds", "components": [{"type": "InWorldAdsHolder"}]}]})");
    Engine::Sdk::InGameAds::Start();
  }
  // A press there, as the ad SDK takes it: after the frame in which the pointer got there.
  bool PressCountsOnBoard(AdPlacement& board, Engine::Vector2 at) {
    Engine::InputSystem::Current().QueueMouseMove(at);
    world.runtime().RunFrames(1);
    return board.Click();
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

}  // namespace

// A press on the button over the billboard is the button's; a press on the billboard beside it
// is a click on the board.
TEST_F(BoardClicks, APressOnAButtonOverABillboardIsNoClickOnIt) {
  ORBEX::ADS::Core::AdsInterop::SetEnabledAds(ORBEX::AdTypeFlags::Everything);
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
  auto* board = Engine::GameObject::Find("Board")->GetComponent<AdPlacement>();
  auto* holder = world.runtime().FindObjectOfType<InWorldAdsHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Placements().size(), 1u);
  EXPECT_FALSE(PressCountsOnBoard(*board, {640, 360}));
  EXPECT_TRUE(PressCountsOnBoard(*board, {640 + 180, 360}));
  EXPECT_FALSE(PressCountsOnBoard(*board, {640 + 50, 360 + 20}));
  EXPECT_EQ(board->ClickCount(), 1);
}

// With small banner ads disabled the holder is switched off from the start.
TEST_F(BoardClicks, WithSmallBannersDisabledTheHolderIsOff) {
  ORBEX::ADS::Core::AdsInterop::SetEnabledAds(ORBEX::AdTypeFlags::Interstitial | ORBEX::AdTypeFlags::Rewarded);
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
  auto* holder = world.runtime().FindObjectOfType<InWorldAdsHolder>(true);
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(holder->Placements().empty());
}

namespace {
struct ConsentCase {
  const char* name;
  Engine::Sdk::ConsentStatus stored;
  bool isGdprApplied;
  bool consent;
};
class InWorldConsent : public ::testing::TestWithParam<ConsentCase> {};
}  // namespace

// The SDK's consent is the user's stored choice: where the privacy law applies, a user who
// refused or has not chosen gives none (the law applying used to be taken as consent).
TEST_P(InWorldConsent, TheSdkGetsTheUsersStoredChoice) {
  const ConsentCase& c = GetParam();
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::Sdk::AdMediation::SetUserConsent(c.stored);
  InWorldAdsManager* manager = InWorldAdsManager::EnsureExists();
  manager->Init(c.isGdprApplied);
  EXPECT_EQ(Engine::Sdk::InGameAds::Consent(), c.consent);
  EXPECT_TRUE(Engine::Sdk::InGameAds::IsStarted());
  EXPECT_EQ(InWorldAdsManager::EnsureExists(), manager);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Choices, InWorldConsent, ::testing::Values(
    ConsentCase{"AcceptedUnderTheLaw", Engine::Sdk::ConsentStatus::Accepted, true, true},
    ConsentCase{"DeniedUnderTheLaw", Engine::Sdk::ConsentStatus::Denied, true, false},
    ConsentCase{"UndecidedUnderTheLaw", Engine::Sdk::ConsentStatus::Undefined, true, false},
    ConsentCase{"AcceptedElsewhere", Engine::Sdk::ConsentStatus::Accepted, false, true},
    ConsentCase{"DeniedElsewhere", Engine::Sdk::ConsentStatus::Denied, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {
class InWorldAdsStart : public ORBEX::Testing::AdsTestFixture {
 protected:
  // A scene whose main camera is there when it becomes the active one.
  Engine::Camera* CameraIn(const std::string& scene) {
    world.WriteData("scenes/" + scene + ".json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    Engine::SceneManager::LoadSceneNow(scene);
    return Engine::Camera::Main();
  }
};
}  // namespace

// The shared manager, made before the ads start, starts the SDK when the mediation is ready
// (with the user's refusal as its consent) and hands it the main camera of every scene after.
TEST_F(InWorldAdsStart, TheSdkStartsWithTheMediationAndFollowsTheMainCamera) {
  Engine::Sdk::AdMediation::SetUserConsent(Engine::Sdk::ConsentStatus::Denied);
  Engine::Camera* first = CameraIn("LevelA");
  InWorldAdsManager* manager = InWorldAdsManager::EnsureExists();
  RunFrames(1);
  EXPECT_FALSE(Engine::Sdk::InGameAds::IsStarted());
  StartAds();
  EXPECT_TRUE(Engine::Sdk::InGameAds::IsStarted());
  EXPECT_FALSE(Engine::Sdk::InGameAds::Consent());
  EXPECT_EQ(Engine::Sdk::InGameAds::MainCamera(), first);
  Engine::Camera* second = CameraIn("LevelB");
  RunFrames(1);
  EXPECT_EQ(InWorldAdsManager::Instance(), manager);  // it outlives the scene
  EXPECT_EQ(manager->HandedCamera(), second);
  EXPECT_EQ(Engine::Sdk::InGameAds::MainCamera(), second);
}

}  // namespace InWorldAds
