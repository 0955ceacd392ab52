/*
 * Each test drives the whole shell in its own ShellTestWorld: it starts the game, waits for
 * MainMenu, then asks the scene loader for the tower. Results are read from the live scene
 * objects, the resolved services and the captured log. One test follows a set-up that succeeds;
 * the others take away something it needs or overtake it with another switch.
 */
#include "game/shell/GameSceneLoopState.h"

#include <gtest/gtest.h>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ServiceMessage.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/ICameraControllerService.h"
#include "game/shell/FadeService.h"
#include "game/shell/FakeFadeScreen.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

// The tower's set-up finds the level's data, makes the player's character at the level's first
// spawn point through the container, hands it to the scene's camera rig, makes the HUD, and
// then starts the character.
TEST(GameSceneLoopState, SetsUpTheTowerWithTheStartedCharacterAtTheSpawnPoint) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  game.Resolve<ISceneLoaderService>()->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  // The scene's arrival does not mean the set-up is done, because the set-up awaits along the way.
  // This second lets it finish and enter GameLoopState before the checks below.
  game.RunSeconds(1);
  EXPECT_TRUE(game.log.Contains("GameStateMachine: enter GameLoopState"));
  EXPECT_TRUE(Engine::GameObject::Find("[UI]")) << "the HUD's root";
  Engine::GameObject* object = Engine::GameObject::Find("Character(Clone)");
  ASSERT_TRUE(object);
  auto* character = object->GetComponent<Game::Scripts::Level::Character>();
  ASSERT_TRUE(character);
  EXPECT_TRUE(character->IsInitialized());
  const Engine::Vector3 spawn = game.Resolve<IStaticDataService>()
                                    ->Data()
                                    ->LevelsDatabase->GetByScene("GameSceneRozudKrelo")
                                    ->SpawnPoints.front()
                                    .Position;
  // The character has already been running by now, so the check allows a small drift instead of
  // asking for the exact spawn position.
  EXPECT_LT(Engine::Vector::Distance(object->GetTransform()->Position(), spawn), 0.3f) << "it stands where it was made";
  EXPECT_FLOAT_EQ(character->CharacterMovement()->JumpForce,
                  game.Resolve<IStaticDataService>()->Configs()->CharacterStatsConfig->MovementStat.JumpForce);

  auto cameras = game.Resolve<ICameraControllerService>();
  EXPECT_EQ(cameras->ActiveCameraId(), "FollowCamera") << "the rig's orbit camera is shown";
  Engine::Camera* view = cameras->GetMainCamera();
  ASSERT_TRUE(view);
  // Together with the count of one camera at the end, this rules out a second camera drawing the
  // level beside the rig's own.
  EXPECT_EQ(view, Engine::Camera::Main()) << "the rig's camera is the level's only real camera";
  auto* orbit = Engine::Runtime::Current().FindObjectOfType<Game::Scripts::Cameras::FollowOrbitCamera>();
  ASSERT_TRUE(orbit);
  EXPECT_TRUE(orbit->IsInitialized());
  auto* brain = view->GetComponent<Engine::CameraBrain>();
  ASSERT_TRUE(brain);
  // The view follows the character only through this link: the brain on the real camera must have
  // the orbit's virtual camera as its active one.
  EXPECT_EQ(brain->ActiveVirtualCamera(), orbit->FreeLook());
  EXPECT_LT(Engine::Vector::Distance(view->GetTransform()->Position(), object->GetTransform()->Position()), 8.0f)
      << "the camera orbits the character";
  EXPECT_EQ(Engine::Runtime::Current().FindObjectsOfType<Engine::Camera>().size(), 1u);
}

// A set-up that fails keeps the curtain up (the half-built level is never seen), logs why,
// tells the player and returns to the menu.
TEST(GameSceneLoopState, AFailedSetUpKeepsTheCurtainAndReturnsToTheMenuWithAMessage) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  // Emptied only once the menu is up, so start-up runs with full data and it is the tower's own
  // set-up that finds none.
  game.Resolve<IStaticDataService>()->Data()->LevelsDatabase->LevelStaticData.clear();  // no level data
  auto fade = game.Resolve<FadeService>();

  game.Resolve<ISceneLoaderService>()->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  // Samples the curtain after one and after two seconds in the tower. Both the active flag and an
  // alpha of 1 are checked, since an active curtain could still be partly transparent.
  for (int second = 0; second < 2; ++second) {
    game.RunSeconds(1);
    ASSERT_TRUE(fade->Curtain()->GetGameObject()->ActiveSelf()) << "at " << second + 1 << " s";
    EXPECT_FLOAT_EQ(fade->Curtain()->canvasGroup->Alpha(), 1.0f);
  }
  EXPECT_TRUE(game.log.Contains("GameSceneLoopState: the tower level could not be set up"));
  // The cause itself must reach the log, not just the state's general line above.
  EXPECT_TRUE(game.log.Contains("База уровней пуста."));
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  ORBEX::ServiceMessage* message = ORBEX::ServiceMessage::Instance();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->GetGameObject()->ActiveInHierarchy()) << "the player is told";
  // The curtain lifts only after both a Hide and its minimum time, so the menu needs a few seconds
  // before the curtain can be expected to be gone.
  game.RunSeconds(4);
  EXPECT_FALSE(fade->Curtain()->GetGameObject()->ActiveSelf()) << "the menu's load lifts it";
}

// The tower's camera rig is part of its scene; a scene without one is not played half-built.
TEST(GameSceneLoopState, ATowerWithoutACameraRigReturnsToTheMenu) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  // Runs when a scene has been built, which is early enough for the set-up to find the rig
  // switched off. Scenes without a "[Cameras]" object pass through unchanged.
  auto hideRig = Engine::SceneManager::SceneBuilt().Add([](Engine::Scene*) {
    if (Engine::GameObject* rig = Engine::GameObject::Find("[Cameras]")) rig->SetActive(false);
  });
  game.Resolve<ISceneLoaderService>()->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  ASSERT_TRUE(game.RunUntilScene("GameSceneRozudKrelo"));
  // Taken off once the tower is built, so the handler has no part in the return to the menu.
  Engine::SceneManager::SceneBuilt().Remove(hideRig);
  game.RunSeconds(1);
  EXPECT_TRUE(game.log.Contains("has no active camera connector"));
  EXPECT_TRUE(game.RunUntilScene("MainMenu"));
}

// A switch made while the tower's set-up still awaits its windows wins: the set-up ends
// without entering the level's loop, so the newer load still sees its scene arrive.
TEST(GameSceneLoopState, ASetUpOvertakenByANewerLoadLeavesThatLoadAlone) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  auto switcher = game.Resolve<ISceneLoaderService>();
  switcher->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  // Waits for the log line instead of the scene, because the second switch has to come after the
  // state was entered and while its set-up is still awaiting.
  ASSERT_TRUE(
      game.world.runtime().RunUntil([&] { return game.log.Contains("GameStateMachine: enter GameSceneLoopState"); },
                                    5));
  // Drops the lines of the first menu load and of the tower's entry, so the counts below cover
  // only the newer load.
  game.log.Clear();
  switcher->SwitchToScene(ORBEX::Scenes::MainMenu);
  ASSERT_TRUE(game.RunUntilScene("MainMenu"));
  game.RunSeconds(1);
  EXPECT_EQ(game.CountLines("GameStateMachine: enter InitializeLevelState"), 1);
  // A set-up that carried on after being overtaken would enter GameLoopState as well, making this
  // count 2.
  EXPECT_EQ(game.CountLines("GameStateMachine: enter GameLoopState"), 1);
}
