/*
 * Checks the pose arithmetic and the hierarchy rules of transforms against values that can be
 * worked out by hand. Objects come from Make, are posed through the setters and read back through
 * the world getters, so most checks cross the parent chain in one direction or the other. Floats
 * are compared within a tolerance, while hierarchy results are compared exactly as pointers,
 * indices and counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Expect.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

constexpr float kTolerance = 1e-4f;

class TransformTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Parents without keeping the world pose: the new object's local pose stays at its defaults, so
  // it starts exactly at its parent's pose.
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
};

}  // namespace

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndRoundTrip) {
  // Yaw 90 turns forward (+Z) to right (+X); pitch 90 turns forward down (-Y).
  ExpectNear(Rotation::Euler(0, 90, 0) * Vectors::Forward, Vectors::Right, "yaw", kTolerance);
  ExpectNear(Rotation::Euler(90, 0, 0) * Vectors::Forward, Vectors::Down, "pitch", kTolerance);
  ExpectNear(Rotation::Euler(0, 0, 90) * Vectors::Right, Vectors::Up, "roll", kTolerance);
  // Order: with z first, a roll does not change where a yawed-and-pitched forward points.
  ExpectNear(Rotation::Euler(30, 60, 45) * Vectors::Forward, Rotation::Euler(30, 60, 0) * Vectors::Forward, "order",
             kTolerance);
  const Vector3 samples[] = {{10, 20, 30}, {350, 10, 200}, {0, 270, 0}, {45, 0, 300}};
  for (Vector3 e : samples) {
    // Compares the rotations and not the angles, because different triples can describe the same
    // turn: 350 degrees and -10 degrees, for example.
    Vector3 back = Rotation::ToEuler(Rotation::Euler(e));
    EXPECT_LT(Rotation::Angle(Rotation::Euler(back), Rotation::Euler(e)), 1e-2f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
  Transform* root = Make("root");
  root->SetPosition({10, 0, 0});
  root->SetRotation(Rotation::Euler(0, 90, 0));
  root->SetLocalScale({2, 2, 2});
  Transform* child = Make("child", root);
  child->SetLocalPosition({0, 0, 1});
  // The local offset (0,0,1) is scaled by 2 to (0,0,2), turned by yaw 90 to (2,0,0), then moved by
  // the root's (10,0,0) to (12,0,0).
  ExpectNear(child->Position(), {12, 0, 0}, "scaled and turned offset", kTolerance);
  ExpectNear(child->Forward(), Vectors::Right, "forward", kTolerance);
  ExpectNear(child->LossyScale(), {2, 2, 2}, "lossy scale", kTolerance);
  ExpectNear(root->InverseTransformPoint(child->Position()), {0, 0, 1}, "inverse", kTolerance);
  ExpectNear(root->TransformDirection(Vectors::Forward), Vectors::Right, "direction ignores scale", kTolerance);
  ExpectNear(root->TransformVector(Vectors::Forward), Vectors::Right * 2.0f, "vector keeps scale", kTolerance);
  // The way back: (10,5,0) less the root's position is (0,5,0), the yaw leaves the y axis alone,
  // and dividing by the scale of 2 gives 2.5.
  child->SetPosition({10, 5, 0});
  ExpectNear(child->LocalPosition(), {0, 2.5f, 0}, "world set through parent", kTolerance);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
  Transform* a = Make("a");
  a->SetPosition({5, 0, 0});
  a->SetRotation(Rotation::Euler(0, 45, 0));
  Transform* item = Make("item");
  item->SetPosition({1, 2, 3});
  item->SetParent(a, true);
  ExpectNear(item->Position(), {1, 2, 3}, "kept world position", kTolerance);
  // The item was never turned, so its world rotation must still be the identity although its new
  // parent has a yaw of 45.
  EXPECT_LT(Rotation::Angle(item->Rotation(), IdentityRotation()), 1e-3f);
  Transform* other = Make("other");
  item->SetParent(other, false);
  // The new parent has the default pose, so a kept local pose shows as a world position equal to
  // the local one.
  ExpectNear(item->Position(), item->LocalPosition(), "kept local pose", kTolerance);
  EXPECT_EQ(a->ChildCount(), 0);
  EXPECT_EQ(other->GetChild(0), item);
}

TEST_F(TransformTest, HierarchyQueriesAndCyclesAreRefused) {
  Transform* root = Make("root");
  Transform* panel = Make("Panel", root);
  Transform* button = Make("Button", panel);
  Transform* label = Make("Label", panel);
  EXPECT_EQ(root->Find("Panel/Button"), button);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_TRUE(label->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(label));
  EXPECT_EQ(label->GetSiblingIndex(), 1);
  label->SetAsFirstSibling();
  EXPECT_EQ(panel->GetChild(0), label);
  // The refused call is expected to log, so echo is off just for it and back on before the checks.
  Log::SetEcho(false);
  root->SetParent(button);  // would make a cycle
  Log::SetEcho(true);
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(GameObject::Find("/root/Panel/Button"), button->GetGameObject());
  // Without the leading slash the path may begin at any depth, so Panel matches although it sits
  // below root.
  EXPECT_EQ(GameObject::Find("Panel/Button"), button->GetGameObject());
  EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr);  // not a root
  // Only the panel is switched off; the button is hidden through its parent.
  panel->GetGameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);  // inactive objects are not found
}

TEST_F(TransformTest, LookAtAndLookRotationFaceTheTarget) {
  Transform* eye = Make("eye");
  eye->SetPosition({0, 0, 0});
  eye->LookAt(Vector3{0, 0, -5});
  ExpectNear(eye->Forward(), Vectors::Back, "look back", kTolerance);
  ExpectNear(eye->Up(), Vectors::Up, "stays upright", kTolerance);
  // Forward and up are parallel here, so they leave the roll undefined. That is why only the
  // forward direction is checked.
  Quaternion q = Rotation::LookRotation(Vectors::Up, Vectors::Up);  // degenerate up
  ExpectNear(q * Vectors::Forward, Vectors::Up, "degenerate up still faces forward", kTolerance);
}
