/*
 * Runs a tilted object for a fixed number of frames and compares its rotation with the expected
 * product.
 */
#include "framework/core/EndlessRotation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

using namespace ORBEX;

TEST(EndlessRotation, TurnsByItsSpeedEveryFrameAboutItsOwnAxes) {
  Engine::Testing::TestWorld world;
  auto* go = Engine::GameObject::Create("spinner");
  go->GetTransform()->SetLocalRotation(Engine::Rotation::Euler(90, 0, 0));  // tilted: own z is not world z
  auto* spin = go->AddComponent<EndlessRotation>();
  EXPECT_EQ(spin->speed(), Engine::Vector3(0, 0, 1));
  spin->SetSpeed({0, 0, 3});
  world.runtime().RunFrames(30);
  // 30 frames at 3 degrees make 90, applied after the tilt.
  Engine::Quaternion expected = Engine::Rotation::Euler(90, 0, 0) * Engine::Rotation::Euler(0, 0, 90);
  Engine::Quaternion actual = go->GetTransform()->LocalRotation();
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::fabs(glm::dot(expected, actual)), 1.0f, 1e-5f);
}
