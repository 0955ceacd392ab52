/*
 * Checks the particle player twice over: first with a small burst written into the test world,
 * then with the effect files from the source tree. The fixture tests cover how pools are made,
 * picked from, grown and reused, and how bad configuration is reported. The last test stands
 * outside the fixture, because it fills its world with the real files instead. In both, effects
 * advance only when the runtime is stepped, so plays made without a step between them happen at
 * the same moment.
 */
#include "game/gameplay/GameParticleVisuals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Level {
namespace {

using Engine::ParticleSystem;

// A half-second burst that does not start by itself, as the level's effect templates are.
constexpr const char* kBurst = R"({"objects": [{"name": "Burst", "components": [{"type": "ParticleSystem",
    "duration": 0.5, "loop": false, "playOnAwake": false, "rateOverTime": 0, "startLifetime": 0.3,
    "bursts": [{"time": 0, "count": 8}]}]}]})";

class GameParticleVisualsTest : public ::testing::Test {
 protected:
  // Both files hold the same burst, so the two types differ only in path and pool. They have to be
  // written before a test body calls Load.
  GameParticleVisualsTest() {
    world.WriteData("resources/Particles/Burst.json", kBurst);
    world.WriteData("resources/Particles/Smoke.json", kBurst);
  }
  // Set up while inactive, so the pools are made from the data when it turns active.
  GameParticleVisuals* MakeVisuals(std::vector<GameParticleVisuals::ParticleData> datas) {
    auto* object = Engine::GameObject::Create("GameParticleVisuals");
    object->SetActive(false);
    auto* visuals = object->AddComponent<GameParticleVisuals>();
    visuals->SetParticleDatas(std::move(datas));
    object->SetActive(true);
    return visuals;
  }
  static std::shared_ptr<Engine::GameObjectTemplate> Load(const char* path) {
    return Engine::Resources::Load<Engine::GameObjectTemplate>(path);
  }
  std::vector<GameParticleVisuals::ParticleData> Both() {
    return {{GameParticleType::CoinExplousion, Load("Particles/Burst")},
            {GameParticleType::CharacterSmokeExplosion, Load("Particles/Smoke")}};
  }

  // The test framework builds a new fixture for each test, so no pool, file or log entry carries
  // over from one to the next.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

TEST_F(GameParticleVisualsTest, MakesTwoIdleEffectsPerTypeUnderItself) {
  GameParticleVisuals* visuals = MakeVisuals(Both());
  EXPECT_EQ(GameParticleVisuals::Instance(), visuals);
  for (GameParticleType type : {GameParticleType::CoinExplousion, GameParticleType::CharacterSmokeExplosion}) {
    const auto* pool = visuals->PoolOf(type);
    // Asserts rather than expects, since the lines below dereference the pool.
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Count(), GameParticleVisuals::kInitialPoolSize);
    for (const auto& particle : pool->Items()) {
      EXPECT_EQ(particle->GetTransform()->Parent(), visuals->GetTransform());
      EXPECT_FALSE(particle->IsPlaying());
    }
  }
  // Both() has no entry for this type, so there is no pool at all rather than an empty one.
  EXPECT_EQ(visuals->PoolOf(GameParticleType::CoinShine), nullptr);
}

TEST_F(GameParticleVisualsTest, PlaysAFreeEffectAtThePoint) {
  GameParticleVisuals* visuals = MakeVisuals(Both());
  auto* at = Engine::GameObject::Create("Pickup")->GetTransform();
  at->SetPosition({1, 4, -2});
  // Goes through the transform overload, which forwards the position to the other one.
  ParticleSystem* played = visuals->PlayParticle(GameParticleType::CharacterSmokeExplosion, at);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->IsPlaying());
  EXPECT_TRUE(played->GetGameObject()->ActiveSelf());
  EXPECT_EQ(played->GetTransform()->Position(), (Engine::Vector3{1, 4, -2}));
  // The burst is emitted when the runtime steps, so particles can be counted only after some
  // frames. Two frames are about 0.03 s, well within the 0.3 s lifetime.
  world.runtime().RunFrames(2);
  EXPECT_GT(played->ParticleCount(), 0);
  // The instance just played has moved to the end of the list; the last test relies on this to
  // find its effects.
  EXPECT_EQ(visuals->PoolOf(GameParticleType::CharacterSmokeExplosion)->Items().back().Get(), played);
}

// No frame runs between the first three plays, so the half-second bursts of a and b are still
// going when c is asked for.
TEST_F(GameParticleVisualsTest, GrowsOnlyWhenAllAreBusyAndThenReusesEveryOneInTurn) {
  GameParticleVisuals* visuals = MakeVisuals(Both());
  const auto type = GameParticleType::CoinExplousion;
  ParticleSystem* a = visuals->PlayParticle(type, Engine::Vector3{0, 0, 0});
  ParticleSystem* b = visuals->PlayParticle(type, Engine::Vector3{1, 0, 0});
  ParticleSystem* c = visuals->PlayParticle(type, Engine::Vector3{2, 0, 0});
  EXPECT_NE(a, b);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(visuals->PoolOf(type)->Count(), 3);  // a third one, while the first two still play

  // A burst of 0.5 s plus a particle lifetime of 0.3 s makes 0.8 s, so 1 s leaves all three free.
  world.runtime().RunFrames(60);  // 1 s: every burst has ended
  for (ParticleSystem* p : {a, b, c}) EXPECT_FALSE(GameParticleVisuals::IsBusy(*p));
  // The list stands at [a, b, c], so this play takes a and leaves [b, c, a]. The next two take b
  // and c, and the count stays at 3.
  EXPECT_EQ(visuals->PlayParticle(type, Engine::Vector3{}), a);
  EXPECT_EQ(visuals->PlayParticle(type, Engine::Vector3{}), b);
  EXPECT_EQ(visuals->PlayParticle(type, Engine::Vector3{}), c);
  EXPECT_EQ(visuals->PoolOf(type)->Count(), 3);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameParticleVisualsTest, AnUnconfiguredOrRepeatedTypeIsReportedByName) {
  auto datas = Both();
  // The repeat comes third of four entries, with CoinShine after it, so a loop that stopped at the
  // repeat would leave CoinShine without a pool.
  datas.push_back({GameParticleType::CoinExplousion, Load("Particles/Smoke")});
  datas.push_back({GameParticleType::CoinShine, Load("Particles/Burst")});
  GameParticleVisuals* visuals = MakeVisuals(datas);
  EXPECT_TRUE(log.Contains("the effect CoinExplousion is listed twice"));
  EXPECT_NE(visuals->PoolOf(GameParticleType::CoinShine), nullptr);  // the entries after it still count

  // A player with an empty list has no pools, so every type is unconfigured for it. The call goes
  // through the returned pointer, not through Instance.
  GameParticleVisuals* bare = MakeVisuals({});
  EXPECT_EQ(bare->PlayParticle(GameParticleType::CoinShine, Engine::Vector3{}), nullptr);
  EXPECT_TRUE(log.Contains("no template is set for the effect CoinShine"));
}

}  // namespace
}  // namespace Game::Scripts::Level

namespace Game::Scripts::Level {
namespace {

// The tower's particle player as the level file sets it up: every effect has a template that
// loads cleanly, waits to be played and ends by itself.
TEST(GameParticleVisualsData, EveryEffectOfTheTowerIsConfiguredAndEnds) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  for (const char* name : {"CoinExplousion", "CharacterSmokeExplosion", "CoinShine"}) {
    const std::string path = std::string("resources/Prefabs/Particles/") + name + ".json";
    // A file that cannot be opened reads as an empty string and does not stop the test here; the
    // check on the loaded template below names the effect concerned.
    std::ifstream shipped(std::string(TC_SOURCE_DIR) + "/data/" + path);
    world.WriteData(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
  }
  auto* object = Engine::GameObject::Create("Visuals");
  // Inactive until the data is set, because the pools are built from whatever the list holds on
  // activation.
  object->SetActive(false);
  auto* visuals = object->AddComponent<GameParticleVisuals>();
  std::vector<GameParticleVisuals::ParticleData> datas;
  for (const char* name : {"CoinExplousion", "CharacterSmokeExplosion", "CoinShine"}) {
    GameParticleType type{};
    // One name serves as both file name and enum name, so this also checks that the registered
    // names can be parsed back.
    ASSERT_TRUE(Engine::EnumNames<GameParticleType>::TryParse(name, type));
    datas.push_back(
        {type, Engine::Resources::Load<Engine::GameObjectTemplate>(std::string("Prefabs/Particles/") + name)});
    ASSERT_TRUE(datas.back().particle) << name;
  }
  visuals->SetParticleDatas(datas);
  object->SetActive(true);
  for (const auto& data : datas) {
    ParticleSystem* played = visuals->PlayParticle(data.type, Engine::Vector3{0, 1, 0});
    ASSERT_NE(played, nullptr);
    // A looping effect would never end by itself, and its instance would stay busy and make the
    // pool grow.
    EXPECT_FALSE(played->Loop());
  }
  // Six frames, about 0.1 s, give every effect time to emit its first particles.
  world.runtime().RunFrames(6);
  for (const auto& data : datas) EXPECT_GT(visuals->PoolOf(data.type)->Items().back()->ParticleCount(), 0);
  // Another 2 s must be enough for the longest effect to end. The check covers whole pools,
  // including the second instance of each type, which was never played.
  world.runtime().RunFrames(120);
  for (const auto& data : datas)
    for (const auto& particle : visuals->PoolOf(data.type)->Items()) EXPECT_FALSE(particle->IsAlive());
  EXPECT_TRUE(log.Errors().empty());
  // Warnings count too, so a template that loads with complaints fails even though it plays.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

}  // namespace
}  // namespace Game::Scripts::Level
