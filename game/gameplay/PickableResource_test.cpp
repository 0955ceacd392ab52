#include "game/gameplay/PickableResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/TestCharacter.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts {
namespace {

using Engine::GameObject;
using GameResources::ResourceSystem;
using GameResources::ResourceType;

int Count(ResourceType type) { return ResourceSystem::GetResource(type)->Count(); }

PickableResource* MakePickup(ResourceType type, int amount, std::vector<PickableResource*>& picked) {
  GameObject* object = GameObject::Create("Coin");
  object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
  auto* pickup = object->AddComponent<PickableResource>();
  pickup->SetUp(type, amount);
  pickup->OnPickUp().Add([&picked](PickableResource* which) { picked.push_back(which); });
  return pickup;
}

Engine::Collider* MakeCharacter(const std::string& name) {
  GameObject* object = GameObject::Create(name);
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  Level::Testing::AddTestCharacter(object, true);
  return collider;
}

class ResourcePickups : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  std::vector<PickableResource*> picked;
};

}  // namespace

// A pickup pays its amount of its own currency and nothing of the other, raises OnPickUp once
// and switches itself off; a collider that is no character pays nothing.
TEST_F(ResourcePickups, TheCharacterIsPaidTheAmountOfTheCurrency) {
  struct Row {
    ResourceType type;
    int amount;
    int coins;     // after the pickup, from the first 100
    int diamonds;  // after the pickup, from the first 0
  };
  // clang-format off
  const std::vector<Row> rows = {
      {ResourceType::Coins,    5, 105, 0},
      {ResourceType::Coins,    1, 101, 0},
      {ResourceType::Diamonds, 2, 100, 2},
  };
  // clang-format on
  for (const Row& row : rows) {
    ResourceSystem::GetResource(ResourceType::Coins)->SetCount(100);
    ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(0);
    picked.clear();
    PickableResource* pickup = MakePickup(row.type, row.amount, picked);
    pickup->OnTriggerEnter(GameObject::Create("Crate")->AddComponent<Engine::BoxCollider>());
    EXPECT_TRUE(picked.empty());
    pickup->OnTriggerEnter(MakeCharacter("Player"));
    EXPECT_EQ(Count(ResourceType::Coins), row.coins) << row.amount;
    EXPECT_EQ(Count(ResourceType::Diamonds), row.diamonds) << row.amount;
    EXPECT_EQ(picked, std::vector<PickableResource*>{pickup});
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());
  }
}

// Two characters (or two colliders of one) entering in the same step pay once: the second
// entry finds the pickup switched off. So does a PickUp called on a pickup already taken.
TEST_F(ResourcePickups, ASecondEntryInTheSameStepPaysNothing) {
  PickableResource* pickup = MakePickup(ResourceType::Coins, 5, picked);
  pickup->OnTriggerEnter(MakeCharacter("First"));
  pickup->OnTriggerEnter(MakeCharacter("Second"));
  pickup->PickUp();
  EXPECT_EQ(Count(ResourceType::Coins), 105);
  EXPECT_EQ(picked.size(), 1u);
}

// The shine plays while the pickup is on and stops once it is taken; switched on again (a
// pooled coin put back) it shines again and pays again.
TEST_F(ResourcePickups, TheShinePlaysOnlyWhileThePickupIsOn) {
  PickableResource* pickup = MakePickup(ResourceType::Coins, 1, picked);
  GameObject* shineObject = GameObject::Create("Shine");
  auto* shine = shineObject->AddComponent<Engine::ParticleSystem>();
  pickup->SetShine(shine);
  world.runtime().RunFrames(1);
  EXPECT_TRUE(shine->IsEmitting());
  pickup->PickUp();
  EXPECT_FALSE(shine->IsEmitting());
  pickup->GetGameObject()->SetActive(true);
  EXPECT_TRUE(shine->IsEmitting());
  pickup->PickUp();
  EXPECT_EQ(Count(ResourceType::Coins), 102);
}

namespace {

// Two players in one room, each with a character seen by both.
class RoomResourcePickups : public Engine::Net::Testing::NetTest {
 protected:
  static void MakeCharacters(Engine::Net::NetworkClient& client) {
    client.SetInstantiateHook([](const std::string& path, Engine::Vector3, Engine::Quaternion) {
      GameObject* object = GameObject::Create(path);
      object->AddComponent<Engine::Net::NetworkView>();
      object->AddComponent<Engine::BoxCollider>();
      Level::Testing::AddTestCharacter(object, true);  // copies too: the view tells them apart
      return object;
    });
  }
};

}  // namespace

// On Bob's device Ann's copy passing through a coin used to pay Bob; now only his own
// character is paid, once.
TEST_F(RoomResourcePickups, OnlyThisDevicesOwnCharacterIsPaid) {
  Engine::Net::NetworkClient& ann = Creator("Ann", "Tower");
  Engine::Net::NetworkClient& bob = Joiner("Bob", "Tower");
  MakeCharacters(ann);
  MakeCharacters(bob);
  const int annView =
      ann.Instantiate("Character", {}, Engine::IdentityRotation())->GetComponent<Engine::Net::NetworkView>()->ViewId();
  GameObject* bobs = bob.Instantiate("Character", {}, Engine::IdentityRotation());
  ASSERT_TRUE(Pump([&] { return bob.FindView(annView) != nullptr; }));
  GameObject* annsCopy = bob.FindView(annView)->GetGameObject();

  const int before = Count(ResourceType::Coins);
  std::vector<PickableResource*> picked;
  PickableResource* pickup = MakePickup(ResourceType::Coins, 5, picked);
  pickup->OnTriggerEnter(annsCopy->GetComponent<Engine::BoxCollider>());
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(Count(ResourceType::Coins), before);
  EXPECT_TRUE(pickup->GetGameObject()->ActiveSelf());
  pickup->OnTriggerEnter(bobs->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_EQ(Count(ResourceType::Coins), before + 5);
}

}  // namespace Game::Scripts
