/*
 * Takes snapshots of a child under a moved, turned and scaled parent, disturbs the child and
 * applies them again. The parent's pose makes local and world values differ, so a mix-up of the
 * two spaces would show.
 */
#include "framework/game/TransformDataExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Expect.h"

using namespace Game::Scripts::DataTypes;
using Engine::Vector3;
using Engine::Testing::ExpectNear;

namespace {

class TransformDataExtensionsTest : public ::testing::Test {
 protected:
  Engine::Runtime runtime;
  // Declared after the runtime, and so created once it exists.
  Engine::Transform* parent = Engine::GameObject::Create("parent")->GetTransform();
  Engine::Transform* child = Engine::GameObject::Create("child")->GetTransform();
  void SetUp() override {
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Engine::Rotation::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetParent(parent, false);
    // The local pose is set after the parenting, so it holds whatever SetParent did to the child.
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEulerAngles({10, 20, 30});
    child->SetLocalScale({1, 0.5f, 3});
  }
};

}  // namespace

TEST_F(TransformDataExtensionsTest, LocalSnapshotRoundTripsAndEulerAnglesAreZeroTo360) {
  TransformData data = TransformDataExtensions::ExtractLocalData(*child);
  ExpectNear(data.Position, {1, 2, 3}, "position");
  ExpectNear(data.Rotation, {10, 20, 30}, "rotation");
  ExpectNear(data.Scale, {1, 0.5f, 3}, "scale");

  // A negative angle reads back in the range from 0 to 360: -10 becomes 350.
  child->SetLocalEulerAngles({-10, 0, 0});
  EXPECT_NEAR(TransformDataExtensions::ExtractLocalData(*child).Rotation.x, 350, 1e-3f) << "normalised";

  child->SetLocalPosition({0, 0, 0});
  child->SetLocalScale({1, 1, 1});
  TransformDataExtensions::ApplyDataAsLocal(*child, data);
  ExpectNear(child->LocalPosition(), {1, 2, 3}, "position applied");
  // Compared by the angle between them, since a quaternion and its negative stand for the same
  // rotation.
  EXPECT_LT(Engine::Rotation::Angle(child->LocalRotation(), Engine::Rotation::Euler(10, 20, 30)), 1e-2f);
  ExpectNear(child->LocalScale(), {1, 0.5f, 3}, "scale applied");
}

TEST_F(TransformDataExtensionsTest, WorldApplyRestoresPoseButWritesWorldScaleAsLocal) {
  TransformData world = TransformDataExtensions::ExtractWorldData(*child);
  ExpectNear(world.Position, child->Position(), "world position");
  ExpectNear(world.Scale, child->LossyScale(), "lossy scale");
  // Kept as a quaternion before the child is turned, for the comparison after the apply.
  const Engine::Quaternion rotation = child->Rotation();

  child->SetLocalPosition({0, 0, 0});
  child->SetLocalRotation(Engine::IdentityRotation());
  TransformDataExtensions::ApplyDataAsWorld(*child, world);
  ExpectNear(child->Position(), world.Position, "position restored");
  EXPECT_LT(Engine::Rotation::Angle(child->Rotation(), rotation), 1e-2f);
  // Under the parent's scale of 2 the world scale is doubled, not restored.
  ExpectNear(child->LocalScale(), world.Scale, "stored world scale as local");
  // The local scale (1, 0.5, 3) gives a world scale of (2, 1, 6); written as local, it gives (4,
  // 2, 12).
  ExpectNear(child->LossyScale(), world.Scale * 2.0f, "world scale not restored");
}
