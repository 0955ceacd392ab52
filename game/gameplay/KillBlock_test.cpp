/*
 * Moves characters and a crate in and out of a trigger box and checks the health and vibrations
 * that follow. The rig adds the block and the crate to the shared hazard setup, and Visit makes
 * the entries. The table covers who is hurt and how often, and the other two tests cover a deadly
 * block and one that is switched off while occupied.
 */
#include "game/gameplay/KillBlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/HazardTestRig.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Vector3;
using Testing::HazardTestRig;

constexpr Vector3 kInside{0, 0, 0};
// The trigger is 2 high around the origin, so it ends at y 1 and this point is well clear of it.
constexpr Vector3 kOutside{0, 10, 0};

struct KillBlockRig : HazardTestRig {
  KillBlockRig() {
    Engine::GameObject* object = Engine::GameObject::Create("Spikes");
    auto* trigger = object->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({2, 2, 2});
    block = object->AddComponent<KillBlock>();
    stranger = Engine::GameObject::Create("Crate");
    // The crate shares the characters' layer but is no Character, so it passes the block's layer
    // check and must be stopped by the lookup that follows.
    stranger->SetLayer(Testing::kCharacterLayer);
    stranger->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
    stranger->AddComponent<Engine::BoxCollider>();
    // Parked far from the trigger, so that only the crate's own case brings it in.
    stranger->GetTransform()->SetPosition({-5, 50, 0});
    Frames(2);
  }
  // Each visit is a few frames inside the trigger and a few outside.
  void Visit(Character* who, int times, int framesInside = 3) {
    for (int i = 0; i < times; ++i) {
      Put(who, kInside);
      Frames(framesInside);
      Put(who, kOutside);
      Frames(3);
    }
  }

  KillBlock* block = nullptr;
  Engine::GameObject* stranger = nullptr;
};

TEST(KillBlock, EveryEntryOfThisDevicesCharacterHurtsAndShakesAndNothingElseDoes) {
  enum class Who { Local, Remote, LocalOffLayer, Crate };
  // The health values are what is left of 100, and the list holds one duration for each expected
  // vibration.
  struct Case {
    const char* name;
    Who who;
    int visits;
    int framesInside;
    int localHp;
    int remoteHp;
    std::vector<std::int64_t> vibrations;
  };
  // clang-format off
  const Case cases[] = {
      {"one entry deals 20 and shakes 200 ms",          Who::Local,         1, 3,   80,  100, {200}},
      {"leaving and coming back hurts again",           Who::Local,         2, 3,   60,  100, {200, 200}},
      {"staying inside for a second hurts once",        Who::Local,         1, 60,  80,  100, {200}},
      {"another player's copy: no shake, no wound",     Who::Remote,        2, 3,   100, 100, {}},
      {"a body of the layer that is no character",      Who::Crate,         2, 3,   100, 100, {}},
      {"this character off the Character layer",        Who::LocalOffLayer, 1, 3,   100, 100, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new rig for each case, so that health starts at 100 again.
    KillBlockRig rig;
    // The crate has no Character to hand to Visit, so its visits are made here, setting the
    // transform and the body to the same place.
    if (c.who == Who::Crate) {
      for (int i = 0; i < c.visits; ++i) {
        rig.stranger->GetTransform()->SetPosition(kInside);
        rig.stranger->GetComponent<Engine::Rigidbody>()->SetPosition(kInside);
        rig.Frames(3);
        rig.stranger->GetTransform()->SetPosition(kOutside);
        rig.stranger->GetComponent<Engine::Rigidbody>()->SetPosition(kOutside);
        rig.Frames(3);
      }
    } else {
      // Still this device's character, but on layer 0 the block's first check turns it away.
      if (c.who == Who::LocalOffLayer) rig.local->GetGameObject()->SetLayer(0);
      rig.Visit(c.who == Who::Remote ? rig.remote : rig.local, c.visits, c.framesInside);
    }
    EXPECT_EQ(HazardTestRig::Hp(rig.local), c.localHp) << c.name;
    EXPECT_EQ(HazardTestRig::Hp(rig.remote), c.remoteHp) << c.name;
    EXPECT_FALSE(rig.remote->StateMachine()->IsDead()) << c.name;
    // Comparing the whole list checks the number of vibrations as well as their length.
    EXPECT_EQ(HazardTestRig::Vibrations(), c.vibrations) << c.name;
  }
}

TEST(KillBlock, ABlockOfFullDamageKillsAtOnceAndTheDeadTakeNoMore) {
  KillBlockRig rig;
  rig.block->dmgNumber = 100;
  // The first entry takes all 100, and the second must leave the health at 0.
  rig.Visit(rig.local, 2);
  EXPECT_EQ(HazardTestRig::Hp(rig.local), 0);
  EXPECT_TRUE(rig.local->StateMachine()->IsDead());
}

TEST(KillBlock, ABlockSwitchedOffWithTheCharacterInsideHurtsItOnTheNextEntry) {
  KillBlockRig rig;
  HazardTestRig::Put(rig.local, kInside);
  rig.Frames(3);
  // Disabling empties the block's list of colliders, so the stay that began before it is
  // forgotten.
  rig.block->GetGameObject()->SetActive(false);  // the character leaves while it is off
  HazardTestRig::Put(rig.local, kOutside);
  rig.Frames(3);
  rig.block->GetGameObject()->SetActive(true);
  rig.Frames(3);
  rig.Visit(rig.local, 1);
  // Two entries of 20 each leave 60. If the old collider were still listed, the second entry would
  // not count and the health would stay at 80.
  EXPECT_EQ(HazardTestRig::Hp(rig.local), 60);
  EXPECT_EQ(HazardTestRig::Vibrations(), (std::vector<std::int64_t>{200, 200}));
}

}  // namespace
}  // namespace Game::Scripts::Level
