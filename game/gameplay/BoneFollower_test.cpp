#include "game/gameplay/BoneFollower.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/testing/Expect.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::ExpectNear;

}  // namespace

// A hat taken at one metre above a head keeps that place, turn and size as the head moves,
// turns and grows; the parts switched off stay as they were.
TEST(BoneFollower, TheObjectKeepsItsOffsetsFromTheBoneForThePartsThatFollow) {
  struct Row {
    bool position, rotation, scale;
    Vector3 hatAt;  // after the head went to (5, 0, 0), turned 90 degrees about Y and doubled
    Vector3 hatScale;
    Vector3 hatForward;
  };
  // clang-format off
  const Row rows[] = {
      {true,  true,  true,  {5, 1, 0}, {1, 1, 1},       {1, 0, 0}},
      {true,  false, false, {5, 1, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}},
      {false, true,  true,  {0, 1, 0}, {1, 1, 1},       {1, 0, 0}},
  };
  // clang-format on
  for (const Row& row : rows) {
    Engine::Testing::TestWorld world;
    GameObject* head = GameObject::Create("Head");
    GameObject* hat = GameObject::Create("Hat");
    hat->GetTransform()->SetPosition({0, 1, 0});
    hat->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* follower = hat->AddComponent<BoneFollower>();
    follower->SetBone(head->GetTransform());
    follower->SetFollow(row.position, row.rotation, row.scale);
    world.runtime().RunFrames(1);

    head->GetTransform()->SetPosition({5, 0, 0});
    head->GetTransform()->SetRotation(Engine::Rotation::Euler(0, 90, 0));
    head->GetTransform()->SetLocalScale({2, 2, 2});
    world.runtime().RunFrames(1);
    const std::string parts = std::to_string(row.position) + std::to_string(row.rotation) + std::to_string(row.scale);
    ExpectNear(hat->GetTransform()->Position(), row.hatAt, "position " + parts);
    ExpectNear(hat->GetTransform()->LocalScale(), row.hatScale, "scale " + parts);
    ExpectNear(hat->GetTransform()->Forward(), row.hatForward, "forward " + parts);
  }
}

// Without a bone nothing moves; RecalculateOffsets takes the present pose as the new offsets.
TEST(BoneFollower, WithoutABoneNothingMovesAndRecalculatingTakesTheNewPose) {
  Engine::Testing::TestWorld world;
  GameObject* hat = GameObject::Create("Hat");
  hat->GetTransform()->SetPosition({1, 2, 3});
  auto* follower = hat->AddComponent<BoneFollower>();
  world.runtime().RunFrames(2);
  ExpectNear(hat->GetTransform()->Position(), {1, 2, 3}, "no bone");

  GameObject* head = GameObject::Create("Head");
  follower->SetBone(head->GetTransform());
  follower->RecalculateOffsets();
  hat->GetTransform()->SetPosition({9, 9, 9});
  head->GetTransform()->SetPosition({0, 1, 0});
  world.runtime().RunFrames(1);
  ExpectNear(hat->GetTransform()->Position(), {1, 3, 3}, "after recalculating");
}

}  // namespace Game::Scripts
