#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/GameParticleVisuals.h"
#include "game/progression/BrainrotBase.h"
#include "game/progression/BrainrotSpawner.h"
#include "game/progression/IBrainrotService.h"
#include "game/shell/AssetProvider.h"

namespace Game::Scripts::Brainrot {
namespace {

using Engine::GameObject;
using Infrastructure::Configs::BrainrotsConfig;

class CountedBrainrots final : public Infrastructure::IBrainrotService {
 public:
  const std::vector<std::shared_ptr<BrainrotsConfig>>& GetAllConfigs() override { return _none; }
  std::shared_ptr<BrainrotsConfig> GetConfig(const std::string&) override { return nullptr; }
  void CollectBrainrot(const std::shared_ptr<BrainrotsConfig>& config) override { collected.push_back(config->Id); }

  std::vector<std::string> collected;

 private:
  std::vector<std::shared_ptr<BrainrotsConfig>> _none;
};

// A level with the pickup template, the container holding the counting brainrot service and a
// spawner of "Bonko" at a point two metres up.
class Pickups : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteData("scenes/Level.json", R"({"objects": [{"name": "Ground"}]})");
    world.WriteData("resources/Prefabs/Brainrots/Bonko.json", R"({"objects": [{"name": "Bonko", "components": [
        {"type": "SphereCollider", "isTrigger": true}, {"type": "BrainrotBase", "brainrotNameText": "Bonko/Label"}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    world.WriteData("resources/Particles/Smoke.json", R"({"objects": [{"name": "Smoke", "components": [
        {"type": "ParticleSystem", "duration": 0.5, "loop": false, "playOnAwake": false, "rateOverTime": 0,
         "startLifetime": 0.3, "bursts": [{"time": 0, "count": 8}]}]}]})");
    auto& context = Engine::ProjectContext::Get();
    context.Container().Bind<Infrastructure::IBrainrotService, CountedBrainrots>().FromInstance(brainrots);
    context.Build();
    assets = std::make_shared<Infrastructure::AssetProvider>(context.Container().Resolve<Engine::DiContainer>());
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
    config->Id = "Bonko";
    config->Prefab = "Prefabs/Brainrots/Bonko";
    GameObject* point = GameObject::Create("SpawnPoint");
    point->GetTransform()->SetPosition({0, 2, 0});
    spawner = GameObject::Create("Spawner")->AddComponent<BrainrotSpawner>();
    spawner->SetUp(config, point->GetTransform());
    spawner->Construct(assets);
    GameObject* effects = GameObject::Create("GameParticleVisuals");
    effects->SetActive(false);  // its pools are made from the data when it wakes
    visuals = effects->AddComponent<Level::GameParticleVisuals>();
    visuals->SetParticleDatas({{Level::GameParticleType::CharacterSmokeExplosion,
                                Engine::Resources::Load<Engine::GameObjectTemplate>("Particles/Smoke")}});
    effects->SetActive(true);
  }
  // Where the smoke bursts that play now are.
  std::vector<Engine::Vector3> SmokesPlaying() const {
    std::vector<Engine::Vector3> at;
    for (const auto& smoke : visuals->PoolOf(Level::GameParticleType::CharacterSmokeExplosion)->Items())
      if (smoke->IsPlaying()) at.push_back(smoke->GetTransform()->Position());
    return at;
  }

  // A character standing apart, outside any room.
  GameObject* MakeCharacter(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition({10, 0, 0});
    object->AddComponent<Level::Character>();
    object->AddComponent<Engine::BoxCollider>();
    return object;
  }
  int Pickups_() { return static_cast<int>(world.runtime().FindObjectsOfType<BrainrotBase>().size()); }
  void RunFrames(int n) { world.runtime().RunFrames(n); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<CountedBrainrots> brainrots = std::make_shared<CountedBrainrots>();
  std::shared_ptr<Infrastructure::AssetProvider> assets;
  std::shared_ptr<BrainrotsConfig> config = std::make_shared<BrainrotsConfig>();
  BrainrotSpawner* spawner = nullptr;
  Level::GameParticleVisuals* visuals = nullptr;
};

}  // namespace

// Outside a room the player's character collects: once, with its label saying so and a smoke
// burst one metre above it, and the pickup is gone the next frame; a collider that is no
// character changes nothing.
TEST_F(Pickups, OutsideARoomThePlayersCharacterCollectsAndThePickupGoes) {
  RunFrames(3);
  BrainrotBase* pickup = spawner->Current();
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->GetTransform()->Position(), Engine::Vector3(0, 2, 0));
  EXPECT_EQ(pickup->Config(), config);
  auto* label = pickup->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::UI::Text>();
  EXPECT_EQ(label->GetText(), "Bonko");

  GameObject* crate = GameObject::Create("Crate");
  pickup->OnTriggerEnter(crate->AddComponent<Engine::BoxCollider>());
  RunFrames(1);
  EXPECT_TRUE(brainrots->collected.empty());
  EXPECT_EQ(Pickups_(), 1);

  GameObject* local = MakeCharacter("Local");
  pickup->OnTriggerEnter(local->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(brainrots->collected, std::vector<std::string>{"Bonko"});
  EXPECT_EQ(label->GetText(), "Found: Bonko");
  EXPECT_EQ(SmokesPlaying(), std::vector<Engine::Vector3>{Engine::Vector3(0, 3, 0)});
  RunFrames(1);
  EXPECT_EQ(Pickups_(), 0);
  EXPECT_EQ(spawner->Current(), nullptr);
}

// Two enter contacts in one step (two colliders of one character) used to collect twice.
TEST_F(Pickups, TwoContactsInOneStepCollectOnce) {
  RunFrames(3);
  BrainrotBase* pickup = spawner->Current();
  ASSERT_NE(pickup, nullptr);
  GameObject* local = MakeCharacter("Local");
  auto* second = local->AddComponent<Engine::BoxCollider>();
  pickup->OnTriggerEnter(local->GetComponent<Engine::BoxCollider>());
  pickup->OnTriggerEnter(second);
  EXPECT_EQ(brainrots->collected, std::vector<std::string>{"Bonko"});
}

// One pickup per spawner: a Spawn while the first is still being made, or while it is alive,
// makes nothing (two used to be made); once it is collected Spawn makes a new one.
TEST_F(Pickups, SpawnMakesOnePickupAndAnotherOnlyOnceItIsGone) {
  spawner->Spawn();  // before its own start, which spawns too
  RunFrames(3);
  EXPECT_EQ(Pickups_(), 1);
  spawner->Spawn();
  RunFrames(3);
  EXPECT_EQ(Pickups_(), 1);

  BrainrotBase* first = spawner->Current();
  first->OnTriggerEnter(MakeCharacter("Local")->GetComponent<Engine::BoxCollider>());
  RunFrames(1);
  EXPECT_EQ(Pickups_(), 0);
  spawner->Spawn();
  spawner->Spawn();
  RunFrames(3);
  EXPECT_EQ(Pickups_(), 1);
  ASSERT_NE(spawner->Current(), nullptr);
  EXPECT_EQ(spawner->Current()->GetTransform()->Position(), Engine::Vector3(0, 2, 0));
}

namespace {

// Two players in one room, each with a character seen by both.
class RoomPickups : public Engine::Net::Testing::NetTest {
 protected:
  static void MakeCharacters(Engine::Net::NetworkClient& client) {
    client.SetInstantiateHook([](const std::string& path, Engine::Vector3, Engine::Quaternion) {
      GameObject* object = GameObject::Create(path);
      object->AddComponent<Engine::Net::NetworkView>();
      object->AddComponent<Level::Character>();
      object->AddComponent<Engine::BoxCollider>();
      return object;
    });
  }
};

}  // namespace

// On Bob's device his own character collects the pickup; Ann's copy passing through first
// changes nothing there.
TEST_F(RoomPickups, OnlyThisDevicesOwnCharacterCollects) {
  Engine::Net::NetworkClient& ann = Creator("Ann", "Tower");
  Engine::Net::NetworkClient& bob = Joiner("Bob", "Tower");
  MakeCharacters(ann);
  MakeCharacters(bob);
  const int annView =
      ann.Instantiate("Character", {}, Engine::IdentityRotation())->GetComponent<Engine::Net::NetworkView>()->ViewId();
  GameObject* bobs = bob.Instantiate("Character", {}, Engine::IdentityRotation());
  ASSERT_TRUE(Pump([&] { return bob.FindView(annView) != nullptr; }));
  GameObject* annsCopy = bob.FindView(annView)->GetGameObject();

  auto brainrots = std::make_shared<CountedBrainrots>();
  auto config = std::make_shared<BrainrotsConfig>();
  config->Id = "Bonko";
  auto* pickup = GameObject::Create("Bonko")->AddComponent<BrainrotBase>();
  pickup->Construct(brainrots);
  pickup->Initialize(config);
  pickup->OnTriggerEnter(annsCopy->GetComponent<Engine::BoxCollider>());
  EXPECT_TRUE(brainrots->collected.empty());
  EXPECT_FALSE(pickup->IsCollected());
  pickup->OnTriggerEnter(bobs->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(brainrots->collected, std::vector<std::string>{"Bonko"});
}

}  // namespace Game::Scripts::Brainrot
