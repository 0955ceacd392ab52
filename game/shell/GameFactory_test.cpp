// A creation without its template names the template it looked for and fails its task, so the
// level set-up can log it and go on.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/shell/GameFactory.h"

using namespace Engine;
using Game::Scripts::Infrastructure::Factories::Game::GameFactory;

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
    GameFactory factory(nullptr, nullptr);
    auto creating = row.camera ? factory.CreateCamera(Vector3(0.0f), nullptr) : factory.CreateCharacter(Vector3(0.0f));
    ASSERT_TRUE(creating.IsFaulted()) << row.logged;
    EXPECT_THROW(creating.Result(), Engine::Exception);
    EXPECT_TRUE(log.Contains(row.logged)) << row.logged;
  }
}
