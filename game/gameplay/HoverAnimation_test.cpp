#include "game/gameplay/HoverAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::UI {
namespace {

// Defaults: 0.05 m up and down over 2 s each way, a turn about world up every 5 s.
TEST(HoverAnimationTest, BobsAboutItsStartHeightAndSpinsUntilRemoved) {
  Engine::Testing::TestWorld world;
  auto* object = Engine::GameObject::Create("Pickup");
  Engine::Transform* t = object->GetTransform();
  t->SetLocalPosition({0, 1, 0});
  auto* hover = object->AddComponent<HoverAnimation>();

  world.runtime().RunFrames(121);  // 2 s after the first frame: at the top
  EXPECT_NEAR(t->LocalPosition().y, 1.05f, 0.002f);
  EXPECT_NEAR(t->LocalEulerAngles().y, 144, 1.5f);  // 2 / 5 of a turn
  world.runtime().RunFrames(120);                   // at the bottom
  EXPECT_NEAR(t->LocalPosition().y, 0.95f, 0.002f);
  world.runtime().RunFrames(120);  // yoyo: up again
  EXPECT_NEAR(t->LocalPosition().y, 1.05f, 0.002f);

  Engine::Object::Destroy(hover);
  world.runtime().RunFrames(1);
  const Engine::Vector3 stopped = t->LocalPosition();
  const Engine::Vector3 turned = t->LocalEulerAngles();
  world.runtime().RunFrames(30);
  EXPECT_EQ(t->LocalPosition(), stopped);
  EXPECT_EQ(t->LocalEulerAngles(), turned);
}

}  // namespace
}  // namespace Game::Scripts::UI
