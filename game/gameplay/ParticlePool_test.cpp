#include "game/gameplay/ParticlePool.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Level {
namespace {

using Engine::ParticleSystem;

// A half-second burst that does not start by itself.
constexpr const char* kPuff = R"({"objects": [{"name": "Puff", "components": [{"type": "ParticleSystem",
    "duration": 0.5, "loop": false, "playOnAwake": false, "rateOverTime": 0, "startLifetime": 0.3,
    "bursts": [{"time": 0, "count": 8}]}]}]})";

class ParticlePoolTest : public ::testing::Test {
 protected:
  ParticlePoolTest() {
    world.WriteData("resources/Particles/Puff.json", kPuff);
    auto* object = Engine::GameObject::Create("Puffs");
    object->SetActive(false);
    pool = object->AddComponent<ParticlePool>();
    pool->particleSystem = Engine::Resources::Load<Engine::GameObjectTemplate>("Particles/Puff");
    object->SetActive(true);
  }

  Engine::Testing::TestWorld world;
  ParticlePool* pool = nullptr;
};

}  // namespace

// Two idle instances under the pool; a busy one is passed over, a stopped or switched-off one
// is played again, and only with every instance busy does a third join.
TEST_F(ParticlePoolTest, ReusesFreeInstancesAndGrowsOnlyWhenAllAreBusy) {
  ASSERT_EQ(pool->Count(), ParticlePool::kInitialSize);
  ParticleSystem* first = pool->SetFreeParticlePosAndPlay({1, 2, 3});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform()->Parent(), pool->GetTransform());
  EXPECT_EQ(first->GetTransform()->Position(), (Engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(first->IsPlaying());
  ParticleSystem* second = pool->SetFreeParticlePosAndPlay({4, 5, 6});
  EXPECT_NE(second, first);
  ParticleSystem* third = pool->SetFreeParticlePosAndPlay({7, 8, 9});
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(pool->Count(), 3);

  // Finished by its own settings: free again.
  world.runtime().RunFrames(60);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_EQ(pool->GetFreeOrNewParticle(), first);
  // Playing but switched off: free too.
  pool->SetParticlePosAndPlay(first, {0, 0, 0});
  second->Play();
  third->Play();
  second->GetGameObject()->SetActive(false);
  EXPECT_EQ(pool->SetFreeParticlePosAndPlay({0, 1, 0}), second);
  EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
  EXPECT_EQ(pool->Count(), 3);
}

TEST_F(ParticlePoolTest, WithoutATemplateItPlaysNothing) {
  Engine::Testing::LogCapture log;
  auto* object = Engine::GameObject::Create("Empty");
  auto* empty = object->AddComponent<ParticlePool>();
  EXPECT_EQ(empty->SetFreeParticlePosAndPlay({0, 0, 0}), nullptr);
  EXPECT_TRUE(log.Contains("no particle template")) << "named in the log";
}

}  // namespace Game::Scripts::Level
