/*
 * Tests stage tracking from a volume's enter callback to the respawn, calling the callbacks
 * directly instead of simulating movement. Tower builds a level of six stages, has the player
 * collect the brainrots, and then lets a test enter volumes in any order; its captured log and its
 * spawners show what the navigator decided. The later tests take TriggerObserver by itself, and a
 * single Stage in a networked room where one volume must tell two players' characters apart.
 */
#include "game/gameplay/StagesNavigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/TestCharacter.h"
#include "game/progression/BrainrotBase.h"
#include "game/progression/IBrainrotService.h"
#include "game/shell/AssetProvider.h"

namespace Game::Scripts::Gameplay {
namespace {

using Engine::GameObject;
using Infrastructure::Configs::BrainrotsConfig;

// An empty collection that ignores what is collected, so a pickup shows only in the state of its
// spawner.
class NoCollection final : public Infrastructure::IBrainrotService {
 public:
  const std::vector<std::shared_ptr<BrainrotsConfig>>& GetAllConfigs() override { return _none; }
  std::shared_ptr<BrainrotsConfig> GetConfig(const std::string&) override { return nullptr; }
  void CollectBrainrot(const std::shared_ptr<BrainrotsConfig>&) override {}

 private:
  // GetAllConfigs returns a reference, so the empty list has to be a member that outlives the
  // call.
  std::vector<std::shared_ptr<BrainrotsConfig>> _none;
};

// A tower of six stages, each a volume with one brainrot spawner on it. Every brainrot is
// collected before the player moves, so a stage's spawner holds a pickup again only when the
// navigator restored that stage.
class Tower {
 public:
  static constexpr int kStages = 6;

  // The order matters: the files are written before anything loads them, the service is bound
  // before the context is built, and the spawners get their assets before the first frames run.
  Tower() {
    world.WriteData("scenes/Level.json", R"({"objects": [{"name": "Ground"}]})");
    world.WriteData("resources/Prefabs/Brainrots/Bonko.json", R"({"objects": [{"name": "Bonko", "components": [
        {"type": "SphereCollider", "isTrigger": true}, {"type": "BrainrotBase"}]}]})");
    auto& context = Engine::ProjectContext::Get();
    context.Container().Bind<Infrastructure::IBrainrotService, NoCollection>().FromInstance(
        std::make_shared<NoCollection>());
    context.Build();
    auto assets = std::make_shared<Infrastructure::AssetProvider>(context.Container().Resolve<Engine::DiContainer>());
    EXPECT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
    auto config = std::make_shared<BrainrotsConfig>();
    config->Id = "Bonko";
    // Names the prefab file written above, relative to the resources folder and without its
    // extension.
    config->Prefab = "Prefabs/Brainrots/Bonko";

    std::vector<StageData> data;
    // Each pass adds one volume and one spawner, so an index means the same stage in checkers,
    // spawners and the stage data.
    for (int index = 0; index < kStages; ++index) {
      GameObject* volume = GameObject::Create("Stage" + std::to_string(index));
      volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
      checkers.push_back(volume->AddComponent<TriggerObserver>());
      auto* spawner = GameObject::Create("Spawner" + std::to_string(index))->AddComponent<Brainrot::BrainrotSpawner>();
      spawner->SetUp(config, nullptr);
      spawner->Construct(assets);
      spawners.push_back(spawner);
      data.push_back({checkers.back(), {spawner}});
    }
    navigator = GameObject::Create("Stages")->AddComponent<StagesNavigator>();
    // Set before the frames below run, because Start reads this data once to build the stages.
    navigator->SetStagesData(std::move(data));
    player = GameObject::Create("Player");
    player->GetTransform()->SetPosition({0, 1000, 0});  // the test enters the volumes itself
    playerCollider = player->AddComponent<Engine::BoxCollider>();
    // Without a character on this object the stages would ignore its collider.
    Level::Testing::AddTestCharacter(player, true);

    // Lets Start build the stages and the spawners put out their first pickups before these are
    // collected.
    world.runtime().RunFrames(3);
    // Entering a pickup with the player's collider collects it, after which the spawner's
    // Current() is null. That is the empty state Respawned is measured against.
    for (auto* spawner : spawners)
      if (spawner->Current()) spawner->Current()->OnTriggerEnter(playerCollider);
    world.runtime().RunFrames(1);
  }

  // Sends an enter without a matching exit, which is enough because a stage subscribes to enters
  // only.
  void Enter(int stage) { checkers[stage]->OnTriggerEnter(playerCollider); }
  // The stages whose brainrot is there to collect again.
  std::vector<int> Respawned() {
    // Gives a restored stage's pickup time to appear before the spawners are looked at.
    world.runtime().RunFrames(3);
    std::vector<int> stages;
    for (int index = 0; index < kStages; ++index)
      if (spawners[index]->Current()) stages.push_back(index);
    return stages;
  }
  std::vector<std::string> Decisions() const {
    std::vector<std::string> lines;
    // Keeps only the navigator's three messages, since the capture may hold lines logged by other
    // code.
    for (const auto& line : log.Lines())
      if (line.text == "EQUAL" || line.text == "NEXTTTTTTTT" || line.text == "RESTORE") lines.push_back(line.text);
    return lines;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::vector<TriggerObserver*> checkers;
  std::vector<Brainrot::BrainrotSpawner*> spawners;
  StagesNavigator* navigator = nullptr;
  GameObject* player = nullptr;
  Engine::Collider* playerCollider = nullptr;
};

}  // namespace

// The stages the player enters in turn, where the navigator ends, what it logged and which
// stages' brainrots came back.
TEST(StagesNavigator, EntriesMoveTheCurrentStageAndADropOfTwoRestoresEveryStageBetween) {
  struct Row {
    std::vector<int> entered;
    int current;
    std::vector<std::string> logged;
    std::vector<int> respawned;
  };
  // N alone stands for a drop of one stage; N followed by R for a drop that restored.
  const std::string E = "EQUAL", N = "NEXTTTTTTTT", R = "RESTORE";
  // clang-format off
  const std::vector<Row> rows = {
      {{0, 1, 2, 3},       3, {E, E, E, E},          {}},
      {{0, 1, 2, 3, 3},    3, {E, E, E, E, E},       {}},
      {{3, 2},             3, {E, N},                {}},
      {{3, 2, 1},          1, {E, N, N, R},          {1, 2, 3}},
      {{5, 0},             0, {E, N, R},             {0, 1, 2, 3, 4, 5}},
      {{4, 2, 3},          3, {E, N, R, E},          {2, 3, 4}},
  };
  // clang-format on
  for (const Row& row : rows) {
    // A fresh tower for each row, so the current stage starts at 0 and no respawned pickup carries
    // over.
    Tower tower;
    ASSERT_EQ(tower.Respawned(), std::vector<int>{}) << "every brainrot starts collected";
    // Drops whatever was logged while the tower was set up, leaving only the decisions of this
    // row.
    tower.log.Clear();
    // For {4, 2, 3}: 4 >= 0 makes 4 current; 2 > 4 - 2 is false, so stages 2 to 4 are restored and
    // 2 becomes current; 3 >= 2 then counts as climbing.
    for (int stage : row.entered) tower.Enter(stage);
    const std::string entered = ::testing::PrintToString(row.entered);
    EXPECT_EQ(tower.navigator->CurrentStageIndex(), row.current) << entered;
    EXPECT_EQ(tower.Decisions(), row.logged) << entered;
    EXPECT_EQ(tower.Respawned(), row.respawned) << entered;
  }
}

// Something that is no character, or a navigator switched off, changes nothing; switched on
// again it follows the player once more.
TEST(StagesNavigator, OnlyTheCharacterCountsAndOnlyWhileTheNavigatorIsOn) {
  Tower tower;
  tower.log.Clear();
  // The crate has a collider but no character, so the stage drops it before the navigator hears
  // anything; that is why no decision is logged either.
  tower.checkers[4]->OnTriggerEnter(GameObject::Create("Crate")->AddComponent<Engine::BoxCollider>());
  EXPECT_EQ(tower.navigator->CurrentStageIndex(), 0);
  // The stage still raises its event while the navigator is off, but OnDisable has removed the
  // handler.
  tower.navigator->SetEnabled(false);
  tower.Enter(4);
  EXPECT_EQ(tower.navigator->CurrentStageIndex(), 0);
  EXPECT_TRUE(tower.Decisions().empty());
  // OnEnable subscribes to the same stages again; the entry made meanwhile is not replayed, so
  // stage 4 has to be entered once more.
  tower.navigator->SetEnabled(true);
  tower.Enter(4);
  EXPECT_EQ(tower.navigator->CurrentStageIndex(), 4);
}

// The box starts disabled, so finding it enabled after Init proves that Init did it.
TEST(TriggerObserver, InitSwitchesItsVolumeOnAndRelaysEntersAndExits) {
  Engine::Testing::TestWorld world;
  GameObject* volume = GameObject::Create("Volume");
  auto* box = volume->AddComponent<Engine::BoxCollider>();
  box->SetEnabled(false);
  auto* observer = volume->AddComponent<TriggerObserver>();
  std::vector<std::string> heard;
  observer->OnEnter().Add([&](Engine::Collider* other) { heard.push_back("enter " + other->GetGameObject()->Name()); });
  observer->OnExit().Add([&](Engine::Collider* other) { heard.push_back("exit " + other->GetGameObject()->Name()); });
  observer->Init();
  EXPECT_TRUE(box->Enabled());
  observer->Disable();
  EXPECT_FALSE(box->Enabled());
  auto* other = GameObject::Create("Ball")->AddComponent<Engine::BoxCollider>();
  // The callbacks are called by hand, so they are relayed even though Disable has just switched
  // the box off.
  observer->OnTriggerEnter(other);
  observer->OnTriggerExit(other);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

namespace {

// Adds nothing to the network fixture; it only gives the room tests a suite name of their own.
class RoomStages : public Engine::Net::Testing::NetTest {};

}  // namespace

// Another player's character entering a stage's volume on this device changes nothing; this
// player's own one is heard.
TEST_F(RoomStages, OnlyThisDevicesOwnCharacterEntersAStage) {
  Engine::Net::NetworkClient& ann = Creator("Ann", "Tower");
  Engine::Net::NetworkClient& bob = Joiner("Bob", "Tower");
  // Both clients build the character in code whatever path is asked for, so the test needs no
  // prefab file.
  for (Engine::Net::NetworkClient* client : {&ann, &bob})
    client->SetInstantiateHook([](const std::string& path, Engine::Vector3, Engine::Quaternion) {
      GameObject* object = GameObject::Create(path);
      object->AddComponent<Engine::Net::NetworkView>();
      object->AddComponent<Engine::BoxCollider>();
      Level::Testing::AddTestCharacter(object, true);  // copies too: the view tells them apart
      return object;
    });
  // The view id is the same on both clients, which lets Bob's side look up its copy of Ann's
  // character.
  const int annView =
      ann.Instantiate("Character", {}, Engine::IdentityRotation())->GetComponent<Engine::Net::NetworkView>()->ViewId();
  GameObject* bobs = bob.Instantiate("Character", {}, Engine::IdentityRotation());
  // Ann's character reaches Bob over the network, so the test pumps until the copy exists before
  // using it.
  ASSERT_TRUE(Pump([&] { return bob.FindView(annView) != nullptr; }));
  GameObject* annsCopy = bob.FindView(annView)->GetGameObject();

  GameObject* volume = GameObject::Create("Stage1");
  volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* checker = volume->AddComponent<TriggerObserver>();
  // A stage on its own, with no spawners since nothing is restored here. Index 1 differs from a
  // default 0, so the value received must come from the stage.
  Stage stage(1, {checker, {}});
  stage.Init();
  std::vector<int> received;
  stage.OnReceivePlayer().Add([&](int index) { received.push_back(index); });
  checker->OnTriggerEnter(annsCopy->GetComponent<Engine::BoxCollider>());
  EXPECT_TRUE(received.empty());
  checker->OnTriggerEnter(bobs->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(received, std::vector<int>{1});
  // Removes the stage's handler, so Bob's second entry adds nothing to the list. The destructor
  // calls Dispose again when the test ends.
  stage.Dispose();
  checker->OnTriggerEnter(bobs->GetComponent<Engine::BoxCollider>());
  EXPECT_EQ(received, std::vector<int>{1});
}

}  // namespace Game::Scripts::Gameplay
