#include "game/gameplay/Maneken.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/IActivityObject.h"
#include "game/gameplay/Starter.h"
#include "game/gameplay/StarterPoint.h"

namespace Game::Scripts {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Idle until the "Dance" trigger, as the character's controller has it.
constexpr const char* kController = R"({"name": "Figure",
  "parameters": [{"name": "Dance", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "loop": true, "curves": []},
            {"name": "Dance", "length": 1, "loop": true, "curves": []}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Dance", "clip": "Dance"}],
  "anyStateTransitions": [{"to": "Dance", "canTransitionToSelf": false, "hasExitTime": false, "duration": 0,
                           "conditions": [{"parameter": "Dance", "mode": "If"}]}]})";

class Mannequins : public ::testing::Test {
 protected:
  Mannequins() {
    point->SetRadius(5);
    Engine::AnimatorControllerPtr controller;
    EXPECT_TRUE(Engine::AnimatorController::FromJson(nlohmann::json::parse(kController), "test", controller));
    figure->GetTransform()->SetPosition({0, 0, 10});
    animator = figure->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    maneken = figure->AddComponent<Maneken>();
    maneken->SetUp(figure->AddComponent<CustomizeCharacterSystem::CharacterEquipData>(), animator);
    figure->SetActive(false);  // as placed: it shows only once the player comes near
  }
  bool Dancing() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("Dance"); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  ::StarterPoint* point = GameObject::Create("Point")->AddComponent<::StarterPoint>();
  GameObject* figure = GameObject::Create("Mannequin");
  Engine::Animator* animator = nullptr;
  Maneken* maneken = nullptr;
};

}  // namespace

// Under the activity starter the mannequin shows up and dances while the player is within
// reach (its border included) and is gone once the player has left.
TEST_F(Mannequins, ItDancesWhileThePlayerIsNearAndIsGoneOnceThePlayerLeft) {
  Starter::Starter<Starter::Implementations::IActivityObject> starter(point, {0.1f, 0.5f});
  // clang-format off
  const struct { float z; bool shown; } steps[] = {
      {-2,  false},  // 12 m away
      {6,   true},   // 4 m
      {5,   true},   // 5 m: the border
      {4.5f, false}, // 5.5 m
      {9,   true},   // back again
  };
  // clang-format on
  for (const auto& step : steps) {
    point->GetTransform()->SetPosition({0, 0, step.z});
    starter.TickUpdate();
    world.runtime().RunFrames(2);
    EXPECT_EQ(figure->ActiveSelf(), step.shown) << "point at z " << step.z;
    if (step.shown) {
      EXPECT_TRUE(Dancing()) << "point at z " << step.z;
    }
  }
}

// Dressing needs the equip slots: without them the mannequin says so and makes no equiper.
TEST_F(Mannequins, EquipSkinMakesAnEquiperForItsSlots) {
  maneken->EquipSkin();
  ASSERT_NE(maneken->CharacterEquiper(), nullptr);
  EXPECT_EQ(maneken->GetCharacterEquipData(), figure->GetComponent<CustomizeCharacterSystem::CharacterEquipData>());

  auto* bare = GameObject::Create("Bare")->AddComponent<Maneken>();
  bare->EquipSkin();
  EXPECT_EQ(bare->CharacterEquiper(), nullptr);
  EXPECT_TRUE(log.Contains("Maneken Bare: no characterEquipData"));
}

}  // namespace Game::Scripts
