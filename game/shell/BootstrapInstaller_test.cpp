#include "game/shell/BootstrapInstaller.h"

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/UpdateInventorySignal.h"
#include "game/shell/IPlayTimeService.h"
#include "game/shell/IPlayerProgressService.h"
#include "game/shell/ShellTestWorld.h"
#include "game/shell/TimeTrackCompletedSignal.h"

using Game::Scripts::Infrastructure::Installers::BootstrapInstaller;
using namespace Game::Scripts::Infrastructure;
using namespace Engine;

namespace {

Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await Wait::NextFrame();
  }
}

}  // namespace

// The installer binds itself first, under its interfaces only, and builds the project
// container once; a second install leaves it as it is.
TEST(BootstrapInstaller, BuildsTheProjectContainerOnceWithItselfFirst) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  DiContainer& container = game.Container();
  ASSERT_TRUE(container.IsBuilt());
  EXPECT_NE(dynamic_cast<BootstrapInstaller*>(container.Resolve<RootComposition::ICoroutineRunner>().get()), nullptr);
  EXPECT_FALSE(container.HasBinding<BootstrapInstaller>());
  EXPECT_EQ(Screen::SleepTimeout(), SleepTimeout::NeverSleep);

  game.Start();
  EXPECT_TRUE(game.log.Contains("the project container is already built"));
  EXPECT_EQ(game.log.Errors(), std::vector<std::string>{});
}

// The composition root's initialise step runs before every other service's: by the time the
// play-time service initialises, the record is loaded (or made and saved) and the start scene
// asked for; then the play time ticks once a frame and is saved with the record.
TEST(BootstrapInstaller, InitialisesItselfBeforeTheServicesThatReadTheProgress) {
  // clang-format off
  struct Row { const char* name; const char* stored; int countScene; };
  const Row rows[] = {
      {"a first start", nullptr, 0},
      {"a later start", R"({"GameData":{"SceneName":"MainMenu","PlayerName":"Ann","CountScene":7,"PlayTime":40}})", 7},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Game::Testing::ShellTestWorld game;
    if (row.stored) PlayerPrefs::SetString("Progress", row.stored);
    game.Start();
    EXPECT_EQ(game.log.Errors(), std::vector<std::string>{});
    auto progress = game.Resolve<IPlayerProgressService>()->Progress();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->CheckpointData, nullptr) << "the missing parts are filled";
    EXPECT_EQ(progress->GameData->CountScene, row.countScene);
    EXPECT_TRUE(PlayerPrefs::HasKey("Progress"));
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount", 0), 1) << "the play-time service initialised after the record";

    const int playTime = game.Resolve<IPlayTimeService>()->GetPlayTime();
    ASSERT_TRUE(game.RunUntilScene("MainMenu"));
    game.RunSeconds(2.5f);
    EXPECT_GE(game.Resolve<IPlayTimeService>()->GetPlayTime(), playTime + 2);
  }
}

// Both signals are declared, so firing one with no subscriber is no error.
TEST(BootstrapInstaller, DeclaresBothSignalsSoFiringWithoutSubscribersIsFine) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  auto bus = game.Resolve<SignalBus>();
  EXPECT_NO_THROW(bus->Fire(Signals::TimeTrackCompletedSignal("AdBreakTimer")));
  EXPECT_NO_THROW(bus->Fire(Signals::UpdateInventorySignal("item", 0, 1)));
}

// Routines of plain services run on the installer's own object, across scene changes, until
// they are stopped.
TEST(BootstrapInstaller, RunsRoutinesForServicesAcrossSceneChanges) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  auto runner = game.Resolve<RootComposition::ICoroutineRunner>();
  int frames = 0;
  RoutineHandle handle = runner->StartCoroutine(CountFrames(frames));
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  SceneManager::LoadScene("GameSceneRozudKrelo");
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  const int before = frames;
  game.world.runtime().RunFrames(3);
  EXPECT_EQ(frames, before + 3);
  runner->StopCoroutine(handle);
  game.world.runtime().RunFrames(3);
  EXPECT_EQ(frames, before + 3);
}
