#include "game/shell/LoadLevelState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

namespace {

struct Road : Game::Testing::ShellTestWorld {
  // The state entries and curtain calls of the log, in order, from the given line on.
  std::vector<std::string> Steps(std::size_t from = 0) const {
    std::vector<std::string> steps;
    for (std::size_t i = from; i < log.Lines().size(); ++i) {
      const std::string& text = log.Lines()[i].text;
      if (text.rfind("GameStateMachine: enter ", 0) == 0) steps.push_back(text.substr(24));
      else if (text == "SHOW FADE" || text == "HIDE FADE") steps.push_back(text);
    }
    return steps;
  }
};

}  // namespace

// A fresh start walks the states into the menu and saves a fresh record under "Progress"
// before the scene is asked for; a switch to the tower runs behind the curtain and through
// the tower's set-up, which hides the curtain three times; back to the menu, twice.
TEST(LoadLevelState, WalksTheStartTheTowerLoadAndTheWayBackToTheMenu) {
  Road road;
  road.Start();
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Progress")) << "saved inside the composition root's initialise step";
  ASSERT_TRUE(road.RunUntilScene("MainMenu"));
  road.RunSeconds(0.5f);
  EXPECT_EQ(road.Steps(),
            (std::vector<std::string>{"BootstrapState", "LoadPlayerProgressState", "LoadLevelState", "HIDE FADE",
                                      "InitializeLevelState", "GameLoopState", "HIDE FADE"}));

  // clang-format off
  struct Row { ORBEX::Scenes scene; const char* name; std::vector<std::string> steps; };
  const Row rows[] = {
      {ORBEX::Scenes::GameSceneRozudKrelo, "GameSceneRozudKrelo",
       {"SHOW FADE", "LoadLevelState", "HIDE FADE", "InitializeLevelState", "GameSceneLoopState", "HIDE FADE",
        "GameLoopState", "HIDE FADE"}},
      {ORBEX::Scenes::MainMenu, "MainMenu",
       {"SHOW FADE", "LoadLevelState", "HIDE FADE", "InitializeLevelState", "GameLoopState", "HIDE FADE"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t from = road.log.Lines().size();
    road.Resolve<ISceneLoaderService>()->SwitchToScene(row.scene);
    ASSERT_TRUE(road.RunUntilScene(row.name));
    road.RunSeconds(4);
    EXPECT_EQ(road.Steps(from), row.steps);
    EXPECT_EQ(road.CountLines("GameSceneLoopState: the tower level could not be set up"), 0);
  }
}

// A second switch while the first still waits for its scene leaves one listener: the first
// load to complete moves the machine on once.
TEST(LoadLevelState, ASwitchWhileWaitingForTheSceneLeavesOneListener) {
  Road road;
  road.Start();
  ASSERT_TRUE(road.RunUntilScene("MainMenu"));
  const std::size_t from = road.log.Lines().size();
  auto switcher = road.Resolve<ISceneLoaderService>();
  switcher->SwitchToScene(ORBEX::Scenes::MainMenu);
  switcher->SwitchToScene(ORBEX::Scenes::MainMenu);
  road.RunSeconds(1);
  int initialised = 0;
  for (const std::string& step : road.Steps(from)) initialised += step == "InitializeLevelState";
  EXPECT_EQ(initialised, 1);
}
