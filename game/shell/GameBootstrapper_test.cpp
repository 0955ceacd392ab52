#include "game/shell/GameBootstrapper.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

// A scene that carries the alternative entry gets the state machine injected; its initialise
// step keeps the screen awake, starts the state machine again and keeps its object.
TEST(GameBootstrapper, EntersTheBootstrapStateAndKeepsItsObject) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
  Engine::GameObject* object = Engine::GameObject::Create("Bootstrapper");
  auto* bootstrapper = object->AddComponent<GameBootstrapper>();
  game.Container().InjectGameObject(object);
  game.log.Clear();

  bootstrapper->Initialize();
  EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(game.log.Contains("GameStateMachine: enter BootstrapState"));
  EXPECT_TRUE(game.log.Contains("LoadLevelState: loading MainMenu"));
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  game.RunSeconds(0.5f);
  EXPECT_EQ(object->GetScene(), game.world.runtime().DontDestroyOnLoadScene());
}
