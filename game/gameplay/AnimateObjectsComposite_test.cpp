/*
 * Steps spinners by a known angle and reads their yaw, so each expected value counts the steps
 * that reached a spinner. The first test drives a starter by hand, the second calls Animate
 * directly under different room roles, and the third checks the holder's scale.
 */
#include "game/gameplay/AnimateObjectsComposite.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/AnimateLevelObjectsStarter.h"
#include "game/gameplay/AutoRotationOld.h"
#include "game/gameplay/Chest.h"
#include "game/gameplay/RoomRole.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A fixed frame length makes the angles exact: 80 degrees a second for 0.125 seconds is 10 degrees
// a step.
Engine::RuntimeOptions EighthSeconds() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.125f;
  return options;
}

class AnimatedObjectsTest : public ::testing::Test {
 protected:
  AnimatedObjectsTest() {
    point->SetRadius(5);
    world.runtime().RunFrames(1);  // the spinners turn by the frame's duration
  }

  AutoRotationOld* Spinner(const std::string& name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform());
    object->GetTransform()->SetPosition(position);
    auto* spinner = object->AddComponent<AutoRotationOld>();
    spinner->SetUp({0, 1, 0}, 80);  // 10 degrees a frame
    return spinner;
  }
  static float Yaw(const AutoRotationOld* spinner) { return spinner->GetTransform()->LocalEulerAngles().y; }

  Engine::Testing::TestWorld world{EighthSeconds()};
  Engine::Testing::LogCapture log;
  ::StarterPoint* point = GameObject::Create("Point")->AddComponent<::StarterPoint>();
};

TEST_F(AnimatedObjectsTest, ACompositeStepsItsMembersOncePerTickOnlyWhileItselfIsInReach) {
  GameObject* group = GameObject::Create("Group");
  group->GetTransform()->SetPosition({3, 0, 0});
  auto* composite = group->AddComponent<AnimateObjectsComposite>();
  AutoRotationOld* inner = Spinner("Inner", group, {3, 0, 0});
  AutoRotationOld* farMember = Spinner("FarMember", group, {60, 0, 0});  // far, but a member
  AutoRotationOld* free = Spinner("Free", nullptr, {-2, 0, 0});
  group->AddComponent<Chest>();

  // The constructor initialises the composite, so its members must exist by now; spinners added
  // under the group later would not be collected.
  AnimateLevelObjectsStarter starter(point, {0.001f, 0.005f});
  ASSERT_EQ(composite->Members().size(), 2u);
  EXPECT_TRUE(inner->IsCompositeObject());
  EXPECT_FALSE(free->IsCompositeObject());
  EXPECT_EQ(starter.StarterObjects().size(), 2u) << "the composite and the free spinner; the members go through it";

  starter.TickUpdate();  // plays what is in reach; nothing stepped yet
  // Three ticks of 10 degrees give 30. The far member gets them too, although it lies well outside
  // the radius of 5, because only the composite's own position is tested.
  for (int tick = 0; tick < 3; ++tick) starter.TickUpdate();
  EXPECT_NEAR(Yaw(inner), 30, 1e-3f);
  EXPECT_NEAR(Yaw(farMember), 30, 1e-3f);
  EXPECT_NEAR(Yaw(free), 30, 1e-3f);

  // From x = -4 the free spinner at -2 is 2 away and the group at 3 is 7 away, beyond the radius
  // of 5.
  point->GetTransform()->SetPosition({-4, 0, 0});  // the free spinner stays in reach, the group leaves
  // This tick still steps the old list, then drops the group: the inner spinner ends at 30 + 10 =
  // 40, the free one at 30 + 3 * 10 = 60.
  starter.TickUpdate();
  for (int tick = 0; tick < 2; ++tick) starter.TickUpdate();
  EXPECT_NEAR(Yaw(inner), 40, 1e-3f) << "stepped once more: the tick that found it out of reach";
  EXPECT_NEAR(Yaw(free), 60, 1e-3f);
}

TEST_F(AnimatedObjectsTest, ASpinnerStandsStillOnAnotherDevicesRoomAndWhenInactive) {
  AutoRotationOld* spinner = Spinner("Spinner", nullptr, {0, 0, 0});
  RoomRole::Set(true, false);
  spinner->Animate();
  EXPECT_NEAR(Yaw(spinner), 0, 1e-3f);
  RoomRole::Set(true, true);
  spinner->Animate();
  EXPECT_NEAR(Yaw(spinner), 10, 1e-3f);
  // The role still permits turning here, so the unchanged yaw comes from the inactive object
  // alone.
  spinner->GetGameObject()->SetActive(false);
  spinner->Animate();
  EXPECT_NEAR(Yaw(spinner), 10, 1e-3f);
}

TEST_F(AnimatedObjectsTest, TheRidersHolderUndoesTheObjectsScale) {
  GameObject* object = GameObject::Create("Wheel");
  object->GetTransform()->SetLocalScale({2, 4, 0.5f});
  object->AddComponent<AutoRotationOld>();
  auto* spinner = object->GetComponent<AutoRotationOld>();
  Engine::Transform* holder = spinner->Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetGameObject()->Name(), AutoRotationOld::kHolderName);
  EXPECT_EQ(holder->Parent(), object->GetTransform());
  // The inverse of each axis: 1/2, 1/4 and 1/0.5. Multiplied by the object's own scale, each gives
  // 1.
  EXPECT_EQ(holder->LocalScale(), (Vector3{0.5f, 0.25f, 2}));
  EXPECT_NEAR(holder->LossyScale().x, 1, 1e-5f);
}

}  // namespace
}  // namespace Game::Scripts::Level
