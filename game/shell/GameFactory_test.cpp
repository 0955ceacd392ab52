// A creation without its template names the template it looked for and fails its task, so the
// level set-up can log it and go on. The camera rig is made from the shipped template and
// follows the character it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/CameraConnector.h"
#include "game/gameplay/CameraControllerService.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/shell/AssetProvider.h"
#include "game/shell/GameFactory.h"

using namespace Engine;
using Game::Scripts::Infrastructure::Factories::Game::GameFactory;

// Each row makes one creation in a world without templates and checks both the failed task and the
// logged text.
TEST(GameFactory, ACreationWithoutItsTemplateOrComponentFailsItsTaskNamingThePath) {
  struct Row {
    bool templatePresent;
    bool camera;
    std::string logged;
  };
  // clang-format off
  const Row rows[] = {
      {false, false, "the template \"Prefabs/Character\" is missing, so no Character is created"},
      {false, true,  "the template \"Prefabs/[Cameras]\" is missing, so no CameraConnector is created"},
  };
  // clang-format on
  for (const Row& row : rows) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    if (row.templatePresent)
      world.WriteData("resources/Prefabs/Character.json", R"({"objects": [{"name": "Character"}]})");
    // Null services are enough, because the template check throws before either of them is used.
    GameFactory factory(nullptr, nullptr);
    auto creating = row.camera ? factory.CreateCamera(Vector3(0.0f), nullptr) : factory.CreateCharacter(Vector3(0.0f));
    // No frame is stepped first: the creation runs as soon as it is called and fails before it
    // ever waits.
    ASSERT_TRUE(creating.IsFaulted()) << row.logged;
    // The task keeps the exception, and asking for its result throws it again.
    EXPECT_THROW(creating.Result(), Engine::Exception);
    EXPECT_TRUE(log.Contains(row.logged)) << row.logged;
  }
}

// Runs the whole way from the template file to a camera that follows a character put together by
// hand.
TEST(GameFactory, TheCameraRigComesFromTheShippedTemplateAtThePointAndFollowsTheCharacter) {
  namespace fs = std::filesystem;
  Testing::TestWorld world;
  Testing::LogCapture log;
  fs::create_directories(world.DataDir() / "resources" / "Prefabs");
  // The file is copied from the source tree, so a change to the shipped rig that breaks these
  // expectations fails here.
  fs::copy_file(fs::path(TC_SOURCE_DIR) / "data" / "resources" / "Prefabs" / "[Cameras].json",
                world.DataDir() / "resources" / "Prefabs" / "[Cameras].json");
  world.WriteData("scenes/Level.json", R"({"objects": [{"name": "Ground"}]})");
  // The test keeps its own pointer to the service, so it can ask the same instance at the end
  // which cameras the rig registered.
  auto cameras = std::make_shared<Game::Scripts::Infrastructure::CameraControllerService>(nullptr);
  DiContainer& container = ProjectContext::Get().Container();
  // The binding goes in before Build and before the rig is made, so the service is there for the
  // rig to register with.
  container.Bind<Game::Scripts::Infrastructure::ICameraControllerService>().FromInstance(cameras);
  ProjectContext::Get().Build();
  ASSERT_NE(SceneManager::LoadSceneNow("Level"), nullptr);

  GameObject* hero = GameObject::Create("Hero");
  hero->GetTransform()->SetPosition(Vector3(2, 0, 3));
  auto* body = hero->AddComponent<Rigidbody>();
  // Without gravity and kinematic, the body does not fall away from (2, 0, 3) while frames are
  // stepped.
  body->SetUseGravity(false);
  body->SetIsKinematic(true);
  auto* gravity = hero->AddComponent<Game::Scripts::Character::CharacterGravity>();
  gravity->SetTargetRigidbody(body);
  auto* character = hero->AddComponent<Game::Scripts::Level::Character>();
  // Gravity is given because CreateCamera hands it to the connector; the modules the test does not
  // need stay null.
  character->SetModules(nullptr, nullptr, gravity, body);

  // No character service is passed, since only CreateCharacter uses it.
  GameFactory factory(nullptr,
                      std::make_shared<Game::Scripts::Infrastructure::AssetProvider>(container.Resolve<DiContainer>()));
  auto creating = factory.CreateCamera(Vector3(2, 0, 3), character);
  // The limit of 60 frames turns a creation that never ends into a failure on the next line
  // instead of a hang.
  for (int frame = 0; frame < 60 && !creating.IsCompleted(); ++frame) world.runtime().Step();
  ASSERT_TRUE(creating.IsCompletedSuccessfully()) << ::testing::PrintToString(log.Errors());
  EXPECT_EQ(creating.Result(), character);

  // The task returns the character, so the rig has to be found through the runtime.
  auto* connector = Runtime::Current().FindObjectOfType<Game::Scripts::Cameras::CameraConnector>();
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->GetTransform()->Position(), Vector3(2, 0, 3));
  ASSERT_NE(connector->MainCamera(), nullptr);
  EXPECT_TRUE(connector->MainCamera()->IsInitialized());
  auto* freeLook = Runtime::Current().FindObjectOfType<FreeLookCamera>();
  ASSERT_NE(freeLook, nullptr);
  EXPECT_EQ(freeLook->LookAt(), hero->GetTransform());
  // This is the service bound above, so an active camera here shows that the rig registered its
  // cameras with it.
  EXPECT_EQ(cameras->ActiveCameraId(), "FollowCamera");
  EXPECT_NE(cameras->GetMainCamera(), nullptr);
}
