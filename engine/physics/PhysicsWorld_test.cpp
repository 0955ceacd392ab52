#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;

class TriggerCount : public Behaviour, public ICollisionListener {
 public:
  int enters = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
};

// A static trigger box two levels down a hierarchy: grandparent > parent > box, with a sibling
// beside the box and a spare transform to re-parent onto. All start at the origin; the box
// sits at local (2, 0, 0) with its centre offset (0, 0, 2), so its world centre is (2, 0, 2).
// Unmoved boxes far away make the world bigger than the moved hierarchies, as in a level.
class ColliderPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    for (int i = 0; i < 10; ++i)
      GameObject::Create("Far")->AddComponent<BoxCollider>()->GetTransform()->SetPosition({100.0f + 3.0f * i, 0, 0});
    grandparent = GameObject::Create("Grandparent")->GetTransform();
    parent = GameObject::Create("Parent")->GetTransform();
    parent->SetParent(grandparent, false);
    sibling = GameObject::Create("Sibling")->GetTransform();
    sibling->SetParent(parent, false);
    spare = GameObject::Create("Spare")->GetTransform();
    spare->SetPosition({0, 0, 8});
    box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    box->GetTransform()->SetParent(parent, false);
    box->GetTransform()->SetLocalPosition({2, 0, 0});
    box->SetCenter({0, 0, 2});
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);
  }

  // Whether a downward ray through point meets the box (the query syncs first).
  bool RayFindsBoxAt(Vector3 point) {
    RaycastHit hit;
    return Physics::Raycast(point + Vector3(0, 5, 0), {0, -1, 0}, hit, 10, Physics::kAllLayers,
                            QueryTriggerInteraction::Collide) &&
           hit.collider == box;
  }

  // A kinematic sphere that counts the trigger entries of the box around point.
  TriggerCount* ProbeAt(Vector3 point) {
    GameObject* go = GameObject::Create("Probe");
    go->GetTransform()->SetPosition(point);
    go->AddComponent<SphereCollider>()->SetRadius(0.1f);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    return go->AddComponent<TriggerCount>();
  }

  void StepPhysics() { PhysicsWorld::Current().Simulate(kStep); }

 public:
  Runtime runtime;
  Transform* grandparent = nullptr;
  Transform* parent = nullptr;
  Transform* sibling = nullptr;
  Transform* spare = nullptr;
  BoxCollider* box = nullptr;
};

struct PoseChange {
  std::string name;
  std::function<void(ColliderPoseTest&)> change;
  Vector3 newCentre;
};
void PrintTo(const PoseChange& change, std::ostream* out) { *out << change.name; }

const PoseChange kPoseChanges[] = {
    {"own position",
     [](ColliderPoseTest& t) {
       t.box->GetTransform()->SetLocalPosition({2, 0, 8});
     },
     {2, 0, 10}},
    {"own rotation",
     [](ColliderPoseTest& t) {
       t.box->GetTransform()->Rotate({0, 180, 0});
     },
     {2, 0, -2}},
    {"own scale",
     [](ColliderPoseTest& t) {
       t.box->GetTransform()->SetLocalScale({1, 1, 5});
     },
     {2, 0, 10}},
    {"parent's move",
     [](ColliderPoseTest& t) {
       t.parent->SetPosition({0, 0, 8});
     },
     {2, 0, 10}},
    {"parent's rotation",
     [](ColliderPoseTest& t) {
       t.parent->Rotate({0, 180, 0});
     },
     {-2, 0, -2}},
    {"parent's scale",
     [](ColliderPoseTest& t) {
       t.parent->SetLocalScale({1, 1, 5});
     },
     {2, 0, 10}},
    {"re-parenting", [](ColliderPoseTest& t) { t.box->GetTransform()->SetParent(t.spare, false); }, {2, 0, 10}},
    {"grandparent's move after a sibling read",
     [](ColliderPoseTest& t) {
       (void)t.sibling->Position();
       (void)t.sibling->WorldVersion();
       t.grandparent->SetPosition({0, 0, 8});
     },
     {2, 0, 10}},
};

class PoseChangeTest : public ColliderPoseTest, public ::testing::WithParamInterface<PoseChange> {};

}  // namespace

TEST_P(PoseChangeTest, NextStepSeesTheNewPose) {
  const PoseChange& c = GetParam();
  TriggerCount* probe = ProbeAt(c.newCentre);
  StepPhysics();
  StepPhysics();  // a step with nothing moved must keep the old pose
  ASSERT_EQ(probe->enters, 0);
  c.change(*this);
  StepPhysics();
  EXPECT_EQ(probe->enters, 1);
}

TEST_P(PoseChangeTest, NextQuerySeesTheNewPose) {
  const PoseChange& c = GetParam();
  StepPhysics();
  ASSERT_TRUE(RayFindsBoxAt({2, 0, 2}));
  ASSERT_FALSE(RayFindsBoxAt(c.newCentre));
  c.change(*this);
  EXPECT_TRUE(RayFindsBoxAt(c.newCentre));
  EXPECT_FALSE(RayFindsBoxAt({2, 0, 2}));
}

INSTANTIATE_TEST_SUITE_P(Changes, PoseChangeTest, ::testing::ValuesIn(kPoseChanges), [](const auto& info) {
  std::string name;
  for (char ch : info.param.name)
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
});

TEST_F(ColliderPoseTest, MovedAndMovedBackBeforeTheStepStaysWhereItIs) {
  const Vector3 home{2, 0, 2}, away{2, 0, 10};
  TriggerCount* atHome = ProbeAt(home);
  TriggerCount* atAway = ProbeAt(away);
  StepPhysics();
  ASSERT_EQ(atHome->enters, 1);

  // Moved and back within a frame: nothing to see.
  parent->SetPosition({0, 0, 8});
  parent->SetPosition({0, 0, 0});
  StepPhysics();
  EXPECT_TRUE(RayFindsBoxAt(home));
  EXPECT_EQ(atAway->enters, 0);

  // A query between the two moves syncs the away pose; the step after must bring it home.
  box->GetTransform()->SetLocalPosition({2, 0, 8});
  ASSERT_TRUE(RayFindsBoxAt(away));
  box->GetTransform()->SetLocalPosition({2, 0, 0});
  StepPhysics();
  EXPECT_FALSE(RayFindsBoxAt(away));
  EXPECT_TRUE(RayFindsBoxAt(home));
  EXPECT_EQ(atAway->enters, 0);
}

TEST_F(ColliderPoseTest, BoxCreatedAfterItsParentMovedStartsWhereItIs) {
  StepPhysics();
  parent->SetPosition({0, 0, 8});
  auto* late = GameObject::Create("Late")->AddComponent<BoxCollider>();
  late->GetTransform()->SetParent(parent, false);
  late->GetTransform()->SetLocalPosition({-4, 0, 0});
  sibling->SetLocalPosition({1, 0, 0});
  Object::DestroyImmediate(sibling->GetGameObject());  // a queued change of a transform that is gone
  StepPhysics();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-4, 5, 8}, {0, -1, 0}, hit, 10));
  EXPECT_EQ(hit.collider, late);
}

TEST_F(ColliderPoseTest, HierarchyBiggerThanTheWorldStillMovesItsCollider) {
  for (int i = 0; i < 40; ++i) GameObject::Create("Empty")->GetTransform()->SetParent(sibling, false);
  StepPhysics();
  grandparent->SetPosition({0, 0, 8});
  EXPECT_TRUE(RayFindsBoxAt({2, 0, 10}));
  EXPECT_FALSE(RayFindsBoxAt({2, 0, 2}));
}

// A level built in code: each static box is added first and placed after, and some change
// again before the world next syncs. The world must see each box as it ended up.
TEST(PhysicsWorldBuild, StaticCollidersAddedThenChangedBeforeTheSyncAreWhereTheyEndUp) {
  Log::SetEcho(false);
  Runtime runtime;
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 20; ++i) {
    auto* box = GameObject::Create("Platform")->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    box->GetTransform()->SetPosition({2.0f * i, 0, 0});
    boxes.push_back(box);
  }
  Object::DestroyImmediate(boxes[3]->GetGameObject());  // gone before it was ever synced
  boxes[4]->GetTransform()->SetPosition({8, 0, 20});    // moved twice
  boxes[5]->GetTransform()->SetLocalScale({1, 1, 9});   // rescaled: its shape is rebuilt
  boxes[6]->SetEnabled(false);                          // left and came back
  boxes[6]->SetEnabled(true);
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform()->SetPosition({20, 1.2f, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* body = ball->AddComponent<Rigidbody>();

  auto hitAt = [](Vector3 point) -> Collider* {
    RaycastHit hit;
    return Physics::Raycast(point + Vector3(0, 5, 0), {0, -1, 0}, hit, 4.6f) ? hit.collider : nullptr;
  };
  EXPECT_EQ(hitAt({0, 0, 0}), boxes[0]);
  EXPECT_EQ(hitAt({38, 0, 0}), boxes[19]);
  EXPECT_EQ(hitAt({6, 0, 0}), nullptr);
  EXPECT_EQ(hitAt({8, 0, 0}), nullptr);
  EXPECT_EQ(hitAt({8, 0, 20}), boxes[4]);
  EXPECT_EQ(hitAt({10, 0, 4}), boxes[5]);
  EXPECT_EQ(hitAt({12, 0, 0}), boxes[6]);
  for (int i = 0; i < 50; ++i) PhysicsWorld::Current().Simulate(kStep);
  EXPECT_NEAR(body->Position().y, 1.0f, 0.05f) << "the ball rests on the box under it";
  GameObject::Create("Late")->AddComponent<BoxCollider>();  // still waiting when the world goes
}
