#include <gtest/gtest.h>

#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/BootstrapInstaller.h"

using Game::Scripts::Infrastructure::Installers::BootstrapInstaller;
using namespace Engine;

// The installer binds itself first and builds the project container; its initialise step
// runs once, and a second install leaves the built container as it is.
TEST(BootstrapInstaller, BuildsTheProjectContainerOnceWithItselfAsTheFirstInitializeStep) {
  Testing::TestWorld world;
  Testing::LogCapture log;
  BootstrapInstaller::Install();
  DiContainer& container = ProjectContext::Get().Container();
  ASSERT_TRUE(container.IsBuilt());
  EXPECT_NE(dynamic_cast<BootstrapInstaller*>(container.Resolve<IInitializable>().get()), nullptr);
  EXPECT_FALSE(container.HasBinding<BootstrapInstaller>());  // its interfaces only
  EXPECT_NE(container.Resolve<SignalBus>(), nullptr);

  BootstrapInstaller::Install();
  world.runtime().RunFrames(2);
  int initialised = 0;
  for (const auto& line : log.Lines())
    initialised += line.text == "BootstrapInstaller: the game's composition root is initialised";
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(log.Contains("the project container is already built"));
}
