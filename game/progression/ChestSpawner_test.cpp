/*
 * Loads a small level with a spawner in it and checks where the chest ends up, or which error
 * explains its absence. Each row of the table writes its own data files, binds the services, loads
 * the scene, runs a few frames and then compares the chests found, the ids initialised and the
 * errors logged.
 */
#include "game/progression/ChestSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/progression/IChestService.h"
#include "game/shell/AssetProvider.h"

namespace Game::Scripts::Chest {
namespace {

using Infrastructure::IChestService;
using TimeSpan = Infrastructure::RootComposition::TimeSpan;
namespace Configs = Infrastructure::Configs;

// Replaces the chest service and only notes which chests were initialised; with no time remaining,
// each chest counts as ready.
class CountedChests final : public IChestService {
 public:
  void AddOnChestReady(ChestReadyHandler) override {}
  void RemoveOnChestReady(const ChestReadyHandler&) override {}
  void InitChest(Configs::ChestConfig* config) override { initialised.push_back(config->Id); }
  TimeSpan GetRemainingTime(const std::string&, TimeSpan) override { return TimeSpan::zero(); }
  const Configs::ChestDrop* OpenChest(Configs::ChestConfig*) override { return nullptr; }
  std::vector<std::string> initialised;
};

// The level holds a shelf and a spawner whose fields the scene sets, as the tower's do.
struct Case {
  const char* name;
  // A piece of raw JSON, pasted into the component's object in the scene below.
  const char* spawner;  // the spawner's fields
  bool assetProvider;
  const char* parent;  // where the chest is made; null: none is made
  const char* error;   // the logged error, or ""
};

}  // namespace

TEST(ChestSpawnerTest, PlacesItsInitialisedChestUnderTheParentOrSaysWhyNot) {
  // clang-format off
  const Case cases[] = {
      {"under the parent",   R"("chestConfig": "StaticData/Chests/Start", "parent": "Shelf")", true,  "Shelf",   ""},
      {"on itself",          R"("chestConfig": "StaticData/Chests/Start")",                    true,  "Spawner", ""},
      {"no configuration",   R"("parent": "Shelf")",                                           true,  nullptr,
       "ChestSpawner Spawner: no chestConfig, no chest made"},
      {"no asset provider",  R"("chestConfig": "StaticData/Chests/Start")",                    false, nullptr,
       "ChestSpawner Spawner: no asset provider, no chest made"},
      {"a missing template", R"("chestConfig": "StaticData/Chests/Lost")",                     true,  nullptr,
       "ChestSpawner: chest Lost not made from 'Prefabs/Chests/Lost'"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // World and log are made anew for each row, so the errors counted below are that row's own.
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    world.WriteData("resources/StaticData/Chests/Start.json",
                    R"({"type": "ChestConfig", "Id": "Start", "Prefab": "Prefabs/Chests/Wooden"})");
    // Its template is deliberately never written, which is what the missing-template row runs
    // into.
    world.WriteData("resources/StaticData/Chests/Lost.json",
                    R"({"type": "ChestConfig", "Id": "Lost", "Prefab": "Prefabs/Chests/Lost"})");
    world.WriteData("resources/Prefabs/Chests/Wooden.json",
                    R"({"objects": [{"name": "Wooden", "components": [{"type": "BaseChest"}]}]})");
    // The text breaks off after the type and its comma, the row's fields follow, and the last
    // piece closes the component, the object and the scene.
    world.WriteData("scenes/Level.json", std::string(R"({"objects": [{"name": "Shelf"},
        {"name": "Spawner", "components": [{"type": "ChestSpawner", )") +
                                             c.spawner + "}]}]}");
    auto chests = std::make_shared<CountedChests>();
    auto& context = Engine::ProjectContext::Get();
    context.Container().Bind<IChestService, CountedChests>().FromInstance(chests);
    // Left unbound in one row to reach the spawner's own message about it.
    if (c.assetProvider)
      context.Container()
          .Bind<Infrastructure::IAssetProvider, Infrastructure::AssetProvider>()
          .WithArguments<Engine::DiContainer>();
    // The bindings must be complete before the scene loads, because its objects are injected from
    // them.
    context.Build();
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
    // The chest is made by a routine that Start does not wait for, so some frames have to pass
    // before looking.
    world.runtime().RunFrames(3);

    std::vector<BaseChest*> made = world.runtime().FindObjectsOfType<BaseChest>();
    if (c.parent) {
      ASSERT_EQ(made.size(), 1u);
      // Compares the direct parent, so a chest placed at the root or deeper down would not pass.
      EXPECT_EQ(made[0]->GetTransform()->Parent()->GetGameObject()->Name(), c.parent);
      EXPECT_EQ(chests->initialised, std::vector<std::string>{"Start"});
    } else {
      EXPECT_TRUE(made.empty());
      EXPECT_TRUE(chests->initialised.empty());
    }
    std::vector<std::string> spawnerErrors;
    // Other parts may log errors of their own, as for a template that cannot be loaded; only those
    // that name the spawner count.
    for (const std::string& e : log.Errors())
      if (e.find("ChestSpawner") != std::string::npos) spawnerErrors.push_back(e);
    if (!*c.error) {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(spawnerErrors.empty()) << spawnerErrors.front();
    } else {
      ASSERT_EQ(spawnerErrors.size(), 1u);
      // Finding the text at position 0 makes this a prefix test: the logged error may go on after
      // it.
      EXPECT_EQ(spawnerErrors[0].rfind(c.error, 0), 0u) << spawnerErrors[0];
    }
  }
}

}  // namespace Game::Scripts::Chest
