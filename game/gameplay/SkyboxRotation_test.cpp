#include "game/gameplay/SkyboxRotation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts {

// The sky's turn is game time times the speed, modulo a whole turn; the shared sky material
// keeps its authored angle.
TEST(SkyboxRotation, TheSkyTurnsWithGameTimeOnACopyOfTheSky) {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.5f;
  options.fixedDelta = 0.5f;
  Engine::Testing::TestWorld world(options);
  auto authored = std::make_shared<Engine::Material>();
  authored->SetShader("sky");
  authored->SetFloat(SkyboxRotation::kRotationProperty, 0);
  Engine::RenderSettings::SetSkybox(authored);
  auto* sky = Engine::GameObject::Create("Sky")->AddComponent<SkyboxRotation>();
  // clang-format off
  const struct { double seconds; float speed; float degrees; } rows[] = {
      {40, 10, 40},
      {50, 10, 140},   // 500 degrees: a turn and 140
      {60, -3, -180},  // backwards
  };
  // clang-format on
  for (const auto& row : rows) {
    sky->SetRotationSpeed(row.speed);
    world.runtime().RunUntil([&] { return Engine::Time::GameTime() >= row.seconds; }, 100);
    ASSERT_NEAR(Engine::Time::GameTime(), row.seconds, 1e-4);
    auto turned = Engine::RenderSettings::Skybox();
    ASSERT_NE(turned, authored);
    EXPECT_NEAR(turned->GetFloat(SkyboxRotation::kRotationProperty), row.degrees, 1e-3) << row.seconds;
  }
  EXPECT_EQ(authored->GetFloat(SkyboxRotation::kRotationProperty), 0);
}

}  // namespace Game::Scripts
