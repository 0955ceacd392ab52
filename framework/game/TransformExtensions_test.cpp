/*
 * Exercises the transform setters on real scene objects, comparing results within a small
 * tolerance because positions and angles come out of float arithmetic. The first test puts a child
 * under an offset parent, so that a setter working in the wrong space gives a visibly different
 * number. The second uses an object without a parent to check scale and rotation. Within each test
 * the steps build on the state left by the one before, so their order matters.
 */
#include "framework/game/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Expect.h"

using Engine::Vector3;
using Engine::Testing::ExpectNear;
using Game::Scripts::Extensions::TransformExtensions;

namespace {
constexpr float kTolerance = 1e-4f;

}  // namespace

TEST(TransformExtensionsTest, WorldSettersGoThroughTheParentAndLocalOnesDoNot) {
  // Declared first and so destroyed last: the runtime outlives the pointers the test takes from
  // it.
  Engine::Runtime runtime;
  Engine::Transform* parent = Engine::GameObject::Create("p")->GetTransform();
  parent->SetPosition({100, 0, 0});
  Engine::Transform* t = Engine::GameObject::Create("t")->GetTransform();
  t->SetParent(parent, false);
  // With the parent at x = 100 the child now stands at world (101, 2, 3).
  t->SetLocalPosition({1, 2, 3});

  // World x 5 under a parent at 100 means local x -95; y and z must stay as they were.
  TransformExtensions::SetX(*t, 5);
  ExpectNear(t->Position(), {5, 2, 3}, "SetX", kTolerance);
  TransformExtensions::SetXY(*t, 7, 8);
  ExpectNear(t->Position(), {7, 8, 3}, "SetXY", kTolerance);
  TransformExtensions::SetZ(*t, -1);
  TransformExtensions::SetY(*t, 0);
  ExpectNear(t->Position(), {7, 0, -1}, "SetY SetZ", kTolerance);
  TransformExtensions::SetLocalX(*t, 1);
  TransformExtensions::SetLocalY(*t, 2);
  TransformExtensions::SetLocalZ(*t, 3);
  ExpectNear(t->LocalPosition(), {1, 2, 3}, "local setters", kTolerance);
  ExpectNear(t->Position(), {101, 2, 3}, "local setters keep the parent offset", kTolerance);
  // World zero lies at local -100 under this parent, whereas local zero, checked next, lies at
  // world 100.
  TransformExtensions::ResetWorldPosition(*t);
  ExpectNear(t->LocalPosition(), {-100, 0, 0}, "ResetWorldPosition", kTolerance);
  TransformExtensions::ResetLocalPosition(*t);
  ExpectNear(t->Position(), {100, 0, 0}, "ResetLocalPosition", kTolerance);
  TransformExtensions::SetInPosition(*t, {1, 1, 1});
  ExpectNear(t->LocalPosition(), {-99, 1, 1}, "SetInPosition", kTolerance);
  TransformExtensions::SetInLocalPosition(*t, {1, 1, 1});
  ExpectNear(t->Position(), {101, 1, 1}, "SetInLocalPosition", kTolerance);
}

TEST(TransformExtensionsTest, ScaleAndRotationSetters) {
  Engine::Runtime runtime;
  Engine::Transform* t = Engine::GameObject::Create("t")->GetTransform();
  TransformExtensions::SetLocalScale(*t, 2.0f);
  ExpectNear(t->LocalScale(), {2, 2, 2}, "uniform", kTolerance);
  TransformExtensions::SetLocalScaleX(*t, 3);
  TransformExtensions::SetLocalScaleY(*t, 4);
  TransformExtensions::SetLocalScaleZ(*t, 5);
  ExpectNear(t->LocalScale(), {3, 4, 5}, "per axis", kTolerance);
  TransformExtensions::SetLocalScale(*t, Vector3{6, 7, 8});
  ExpectNear(t->LocalScale(), {6, 7, 8}, "vector", kTolerance);
  TransformExtensions::ResetScale(*t);
  ExpectNear(t->LocalScale(), {1, 1, 1}, "reset", kTolerance);

  // A quarter turn about Y carries the forward axis +Z onto +X.
  TransformExtensions::SetRotation(*t, {0, 90, 0});
  ExpectNear(t->Forward(), Engine::Vectors::Right, "world rotation from Euler degrees", kTolerance);
  // The earlier turn about Y must be gone afterwards: the call replaces the local rotation and
  // does not add to it.
  TransformExtensions::LookAt2DDirectionLocal(*t, {0, 1});
  ExpectNear(t->Right(), Engine::Vectors::Up, "+X turned towards the direction", kTolerance);
  ExpectNear(t->LocalEulerAngles(), {0, 0, 90}, "only a turn about Z", kTolerance);
  // The direction (-1, -1) lies at -135 degrees, which reads back as 225 because the expected
  // Euler angle is the positive equivalent.
  TransformExtensions::LookAt2DDirectionLocal(*t, {-1, -1});
  EXPECT_NEAR(t->LocalEulerAngles().z, 225, 1e-3f);
}
