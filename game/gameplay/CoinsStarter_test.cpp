#include "game/gameplay/CoinsStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/PickableResource.h"
#include "game/gameplay/StarterPoint.h"

namespace Starter::Implementations {
namespace {

using Game::Scripts::PickableResource;
using Game::Scripts::CheckpointSystem::Checkpoint;

// Checkpoints 20 m apart along x, the starter's point with a reach of 5 m, and the coins
// starter built on them, updated by hand.
class CheckpointCoins : public ::testing::Test {
 protected:
  CheckpointCoins() {
    world.WriteData("resources/Prefabs/CheckpointCoin.json",
                    R"({"objects": [{"name": "Coin", "components": [{"type": "PickableResource", "amount": 1}]}]})");
    for (int id = 0; id < 3; ++id) {
      Engine::GameObject* object = Engine::GameObject::Create("Checkpoint" + std::to_string(id));
      object->GetTransform()->SetPosition({20.0f * static_cast<float>(id), 0, 0});
      Engine::GameObject* holder = Engine::GameObject::Create("CoinHolder");
      holder->GetTransform()->SetParent(object->GetTransform(), false);
      holder->GetTransform()->SetLocalPosition({0, 1.5f, 0});
      auto* checkpoint = object->AddComponent<Checkpoint>();
      checkpoint->SetUp(id, nullptr, holder->GetTransform());
      checkpoints.push_back(checkpoint);
    }
    point = Engine::GameObject::Create("Point")->AddComponent<::StarterPoint>();
    point->SetRadius(5);
    coins = Engine::GameObject::Create("Coins")->AddComponent<CoinsStarter>();
    coins->SetCoinPrefab(Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/CheckpointCoin"));
    coins->SetUp(point, {0.1f, 0.1f});
    starter = coins->Construct();
  }
  void At(float x) {
    point->GetTransform()->SetPosition({x, 0, 0});
    starter->TickUpdate();
  }
  PickableResource* CoinOf(int id) const { return checkpoints[static_cast<std::size_t>(id)]->GetPickableResource(); }

  Engine::Testing::TestWorld world;
  std::vector<Checkpoint*> checkpoints;
  ::StarterPoint* point = nullptr;
  CoinsStarter* coins = nullptr;
  std::shared_ptr<IStarter> starter;
};

}  // namespace

// A checkpoint in reach shows a coin at its holder; out of reach the coin goes back to the
// pool, switched off, and the checkpoint holds none.
TEST_F(CheckpointCoins, ACheckpointInReachShowsACoinThatGoesBackWhenItLeaves) {
  ASSERT_EQ(coins->CoinsPool()->Count(), CoinsStarter::kPoolSize);
  for (const auto& coin : coins->CoinsPool()->Items()) EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
  At(0);
  PickableResource* coin = CoinOf(0);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->GetGameObject()->ActiveSelf());
  EXPECT_EQ(coin->GetTransform()->Parent(), checkpoints[0]->CoinContainer());
  EXPECT_FLOAT_EQ(coin->GetTransform()->Position().y, 1.5f);
  EXPECT_EQ(CoinOf(1), nullptr);
  At(20);
  EXPECT_EQ(CoinOf(0), nullptr);
  EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
  ASSERT_NE(CoinOf(1), nullptr);
  EXPECT_EQ(coins->CoinsPool()->Count(), 1) << "one back in the pool, one lent out";
}

// What the player did at a checkpoint decides whether it shows a coin on a later visit.
TEST_F(CheckpointCoins, OnlyACheckpointEnteredWithItsCoinTakenIsRetired) {
  struct Row {
    const char* name;
    bool entered;
    bool coinTaken;
    bool coinDuringTheVisit;  // after the take, still in reach
    bool coinOnTheNextVisit;
  };
  // clang-format off
  const Row rows[] = {
      {"entered, coin taken",         true,  true,  false, false},
      {"coin taken, never entered",   false, true,  true,  true},
      {"entered, coin left",          true,  false, true,  true},
      {"passed by",                   false, false, true,  true},
  };
  // clang-format on
  for (const Row& row : rows) {
    Checkpoint* checkpoint = checkpoints[1];
    checkpoint->SetIsActivated(false);
    checkpoint->SetCoinIsPicked(false);
    coins->SetUp(point, {0.1f, 0.1f});
    starter = coins->Construct();
    At(20);
    ASSERT_NE(CoinOf(1), nullptr) << row.name;
    PickableResource* lent = CoinOf(1);
    if (row.coinTaken) lent->PickUp();
    if (row.entered) checkpoint->SetIsActivated(true);
    At(20);
    EXPECT_EQ(CoinOf(1) != nullptr, row.coinDuringTheVisit) << row.name;
    if (row.coinTaken && CoinOf(1)) {
      EXPECT_FALSE(CoinOf(1)->GetGameObject()->ActiveSelf()) << row.name << ": one per visit";
    }
    At(-40);
    At(20);
    EXPECT_EQ(CoinOf(1) != nullptr && CoinOf(1)->GetGameObject()->ActiveSelf(), row.coinOnTheNextVisit) << row.name;
    At(-40);
  }
}

// With every pooled coin lent out, the pool makes another: each checkpoint in reach gets one.
TEST_F(CheckpointCoins, MoreCheckpointsInReachThanPooledCoinsEachGetOne) {
  point->SetRadius(50);
  At(20);
  for (int id = 0; id < 3; ++id) {
    ASSERT_NE(CoinOf(id), nullptr) << id;
    EXPECT_TRUE(CoinOf(id)->GetGameObject()->ActiveSelf()) << id;
  }
  EXPECT_NE(CoinOf(0), CoinOf(2));
}

}  // namespace Starter::Implementations
