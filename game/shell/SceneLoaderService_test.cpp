#include "game/shell/SceneLoaderService.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

// Every switch is announced first, while the old scene is still there and before the level
// load has started, then counted for all runs (in the record) and for this one.
TEST(SceneLoaderService, AnnouncesASwitchBeforeTheLoadAndCountsIt) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  auto switcher = game.Resolve<ISceneLoaderService>();
  std::vector<std::string> heard;
  switcher->AddOnSwitchToScene([&](ORBEX::Scenes target) {
    heard.push_back(ORBEX::SceneName(target) + " from " + Engine::SceneManager::GetActiveScene()->Name() +
                    (game.log.Contains("LoadLevelState: loading ") ? " after" : " before"));
  });

  game.log.Clear();
  switcher->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  game.RunSeconds(1);
  game.log.Clear();
  switcher->RestartScene();
  game.RunSeconds(1);
  game.log.Clear();
  switcher->SwitchToSceneWithNet();  // the rooms service's switch: its curtain is already up
  game.RunSeconds(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"GameSceneRozudKrelo from MainMenu before",
                                             "GameSceneRozudKrelo from GameSceneRozudKrelo before",
                                             "GameSceneRozudKrelo from GameSceneRozudKrelo before"}));
  EXPECT_EQ(switcher->GetSessionCountSwitchScene(), 3);
  EXPECT_EQ(switcher->GetCountSwitchScene(), 3);
  EXPECT_EQ(game.Resolve<IPlayerProgressService>()->Progress()->GameData->CountScene, 3);
}
