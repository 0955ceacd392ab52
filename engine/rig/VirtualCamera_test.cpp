/*
 * Steps a real Runtime and compares the camera's State with poses worked out by hand. The first
 * test gives one camera a follow target, a path and a look-at target in turn, so each step shows
 * what the newest source overrides. The second tilts the rig's up through a CameraBrain override.
 */
#include "engine/rig/VirtualCamera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/PathFollower.h"
#include "engine/testing/Expect.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

TEST(VirtualCameraTest, PathThenFollowThenItsTransformDecideWhereItStands) {
  Runtime runtime;
  auto* camera = GameObject::Create("Camera")->AddComponent<VirtualCamera>();
  camera->GetTransform()->SetPosition({0, 3, -3});
  camera->GetTransform()->SetRotation(Rotation::Euler(0, 90, 0));
  Transform* target = GameObject::Create("Target")->GetTransform();
  target->SetPosition({4, 0, 4});
  auto* path = GameObject::Create("Path")->AddComponent<WaypointPath>();
  path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}});

  runtime.Step();  // on its own: its transform's pose
  ExpectNear(camera->State().position, {0, 3, -3});
  ExpectNear(camera->State().rotation * Vectors::Forward, Vectors::Right);

  camera->SetFollow(target);
  camera->SetFollowOffset({0, 2, -6});
  runtime.Step();
  // The offset is added in world axes: {4, 0, 4} + {0, 2, -6} = {4, 2, -2}.
  ExpectNear(camera->State().position, {4, 2, -2});

  auto* follower = camera->GetGameObject()->AddComponent<PathFollower>();
  follower->SetPath(path);
  follower->SetPathPosition(0.5f);
  runtime.Step();  // the path wins over following; without a look target it faces along it
  // Halfway between the waypoints at z 0 and z 10; the follow target is still set but no longer
  // counts.
  ExpectNear(camera->State().position, {0, 0, 5});
  ExpectNear(camera->State().rotation * Vectors::Forward, Vectors::Forward);

  camera->SetLookAt(target);
  runtime.Step();
  // From {0, 0, 5} to the target at {4, 0, 4} is {4, 0, -1}.
  ExpectNear(camera->State().rotation * Vectors::Forward, Vector::Normalized(Vector3{4, 0, -1}));
  ExpectNear(camera->GetTransform()->Position(), {0, 0, 5});  // the transform shows the computed pose
}

TEST(VirtualCameraTest, LooksAtItsTargetWithTheRigsUp) {
  Runtime runtime;
  Transform* up = GameObject::Create("Up")->GetTransform();
  up->SetRotation(Rotation::Euler(0, 0, 90));  // up is now -X
  GameObject::Create("Main Camera")->AddComponent<CameraBrain>()->SetWorldUpOverride(up);
  auto* camera = GameObject::Create("Camera")->AddComponent<VirtualCamera>();
  Transform* target = GameObject::Create("Target")->GetTransform();
  target->SetPosition({0, 0, 10});
  camera->SetLookAt(target);
  runtime.Step();
  const Quaternion rotation = camera->State().rotation;
  ExpectNear(rotation * Vectors::Forward, Vectors::Forward);
  // Looking along +Z is at right angles to the tilted up, so the camera's up matches it exactly.
  ExpectNear(rotation * Vectors::Up, up->Up());
}

}  // namespace
