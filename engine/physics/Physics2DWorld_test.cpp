#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;

class TriggerCount2D : public Behaviour, public ITriggerListener2D {
 public:
  int enters = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};

// A static trigger box two levels down a hierarchy: grandparent > parent > box, with a sibling
// beside the box and a spare transform to re-parent onto. All start at the origin; the box
// sits at local (2, 0) with its offset (0, 2), so its world centre is (2, 2).
// Unmoved boxes far away make the world bigger than the moved hierarchies, as in a level.
class Collider2DPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    for (int i = 0; i < 10; ++i)
      GameObject::Create("Far")->AddComponent<BoxCollider2D>()->GetTransform()->SetPosition({100.0f + 3.0f * i, 0, 0});
    grandparent = GameObject::Create("Grandparent")->GetTransform();
    parent = GameObject::Create("Parent")->GetTransform();
    parent->SetParent(grandparent, false);
    sibling = GameObject::Create("Sibling")->GetTransform();
    sibling->SetParent(parent, false);
    spare = GameObject::Create("Spare")->GetTransform();
    spare->SetPosition({0, 8, 0});
    box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
    box->GetTransform()->SetParent(parent, false);
    box->GetTransform()->SetLocalPosition({2, 0, 0});
    box->SetOffset({0, 2});
    box->SetSize({1, 1});
    box->SetIsTrigger(true);
  }

  bool BoxHolds(Vector2 point) {
    auto found = Physics2DWorld::Current().OverlapPointAll(point);
    return std::find(found.begin(), found.end(), box) != found.end();
  }

  // A weightless dynamic circle that counts the trigger entries of the box around point.
  TriggerCount2D* ProbeAt(Vector2 point) {
    GameObject* go = GameObject::Create("Probe");
    go->GetTransform()->SetPosition({point.x, point.y, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    return go->AddComponent<TriggerCount2D>();
  }

  void StepPhysics() { Physics2DWorld::Current().Simulate(kStep); }

 public:
  Runtime runtime;
  Transform* grandparent = nullptr;
  Transform* parent = nullptr;
  Transform* sibling = nullptr;
  Transform* spare = nullptr;
  BoxCollider2D* box = nullptr;
};

struct PoseChange2D {
  std::string name;
  std::function<void(Collider2DPoseTest&)> change;
  Vector2 newCentre;
};
void PrintTo(const PoseChange2D& change, std::ostream* out) { *out << change.name; }

const PoseChange2D kPoseChanges[] = {
    {"own position",
     [](Collider2DPoseTest& t) {
       t.box->GetTransform()->SetLocalPosition({2, 8, 0});
     },
     {2, 10}},
    {"own rotation",
     [](Collider2DPoseTest& t) {
       t.box->GetTransform()->Rotate({0, 0, 180});
     },
     {2, -2}},
    {"own scale",
     [](Collider2DPoseTest& t) {
       t.box->GetTransform()->SetLocalScale({1, 5, 1});
     },
     {2, 10}},
    {"parent's move",
     [](Collider2DPoseTest& t) {
       t.parent->SetPosition({0, 8, 0});
     },
     {2, 10}},
    {"parent's rotation",
     [](Collider2DPoseTest& t) {
       t.parent->Rotate({0, 0, 180});
     },
     {-2, -2}},
    {"parent's scale",
     [](Collider2DPoseTest& t) {
       t.parent->SetLocalScale({1, 5, 1});
     },
     {2, 10}},
    {"re-parenting", [](Collider2DPoseTest& t) { t.box->GetTransform()->SetParent(t.spare, false); }, {2, 10}},
    {"grandparent's move after a sibling read",
     [](Collider2DPoseTest& t) {
       (void)t.sibling->Position();
       (void)t.sibling->WorldVersion();
       t.grandparent->SetPosition({0, 8, 0});
     },
     {2, 10}},
};

class PoseChange2DTest : public Collider2DPoseTest, public ::testing::WithParamInterface<PoseChange2D> {};

}  // namespace

TEST_P(PoseChange2DTest, NextStepSeesTheNewPose) {
  const PoseChange2D& c = GetParam();
  TriggerCount2D* probe = ProbeAt(c.newCentre);
  StepPhysics();
  StepPhysics();  // a step with nothing moved must keep the old pose
  ASSERT_EQ(probe->enters, 0);
  c.change(*this);
  StepPhysics();
  EXPECT_EQ(probe->enters, 1);
}

TEST_P(PoseChange2DTest, NextQuerySeesTheNewPose) {
  const PoseChange2D& c = GetParam();
  StepPhysics();
  ASSERT_TRUE(BoxHolds({2, 2}));
  ASSERT_FALSE(BoxHolds(c.newCentre));
  c.change(*this);
  EXPECT_TRUE(BoxHolds(c.newCentre));
  EXPECT_FALSE(BoxHolds({2, 2}));
}

INSTANTIATE_TEST_SUITE_P(Changes, PoseChange2DTest, ::testing::ValuesIn(kPoseChanges), [](const auto& info) {
  std::string name;
  for (char ch : info.param.name)
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
});

TEST_F(Collider2DPoseTest, MovedAndMovedBackBeforeTheStepStaysWhereItIs) {
  const Vector2 home{2, 2}, away{2, 10};
  TriggerCount2D* atHome = ProbeAt(home);
  TriggerCount2D* atAway = ProbeAt(away);
  StepPhysics();
  ASSERT_EQ(atHome->enters, 1);

  // Moved and back within a frame: nothing to see.
  parent->SetPosition({0, 8, 0});
  parent->SetPosition({0, 0, 0});
  StepPhysics();
  EXPECT_TRUE(BoxHolds(home));
  EXPECT_EQ(atAway->enters, 0);

  // A query between the two moves syncs the away pose; the step after must bring it home.
  box->GetTransform()->SetLocalPosition({2, 8, 0});
  ASSERT_TRUE(BoxHolds(away));
  box->GetTransform()->SetLocalPosition({2, 0, 0});
  StepPhysics();
  EXPECT_FALSE(BoxHolds(away));
  EXPECT_TRUE(BoxHolds(home));
  EXPECT_EQ(atAway->enters, 0);
}

TEST_F(Collider2DPoseTest, BoxCreatedAfterItsParentMovedStartsWhereItIs) {
  StepPhysics();
  parent->SetPosition({0, 8, 0});
  auto* late = GameObject::Create("Late")->AddComponent<BoxCollider2D>();
  late->GetTransform()->SetParent(parent, false);
  late->GetTransform()->SetLocalPosition({-4, 0, 0});
  sibling->SetLocalPosition({1, 0, 0});
  Object::DestroyImmediate(sibling->GetGameObject());  // a queued change of a transform that is gone
  StepPhysics();
  EXPECT_EQ(Physics2DWorld::Current().OverlapPointAll({-4, 8}), std::vector<Collider2D*>{late});
}

TEST_F(Collider2DPoseTest, HierarchyBiggerThanTheWorldStillMovesItsCollider) {
  for (int i = 0; i < 40; ++i) GameObject::Create("Empty")->GetTransform()->SetParent(sibling, false);
  StepPhysics();
  grandparent->SetPosition({0, 8, 0});
  EXPECT_TRUE(BoxHolds({2, 10}));
  EXPECT_FALSE(BoxHolds({2, 2}));
}

// A resting body falls asleep, so the step stops writing its pose back; moving its parent must
// still reach it. A coasting body beside it is written back every step and must not be
// pulled back to where it was.
TEST(Physics2DBodyPose, SleepingBodyMovedByItsParentIsTeleportedAndACoastingOneKeepsGoing) {
  constexpr int kStepsToSleep = 40;  // Box2D puts a body to sleep after half a second at rest
  Log::SetEcho(false);
  Runtime runtime;
  Physics2DWorld::Current().SetGravity({0, 0});
  Transform* holder = GameObject::Create("Holder")->GetTransform();
  GameObject* carried = GameObject::Create("Carried");
  carried->GetTransform()->SetParent(holder, false);
  auto* carriedBody = carried->AddComponent<Rigidbody2D>();
  auto* carriedCircle = carried->AddComponent<CircleCollider2D>();
  GameObject* coasting = GameObject::Create("Coasting");
  auto* coastingBody = coasting->AddComponent<Rigidbody2D>();
  coasting->AddComponent<CircleCollider2D>();
  coasting->GetTransform()->SetPosition({0, -20, 0});
  coastingBody->SetVelocity({5, 0});
  Physics2DWorld& world = Physics2DWorld::Current();
  for (int i = 0; i < kStepsToSleep; ++i) world.Simulate(kStep);

  holder->SetPosition({0, 20, 0});
  world.Simulate(kStep);
  EXPECT_NEAR(carriedBody->Position().y, 20, 1e-3f);
  EXPECT_NEAR(carried->GetTransform()->Position().y, 20, 1e-3f);
  EXPECT_EQ(world.OverlapPointAll({0, 20}), std::vector<Collider2D*>{carriedCircle});
  EXPECT_NEAR(coastingBody->Position().x, (kStepsToSleep + 1) * 5 * kStep, 1e-3f);
}

TEST(Physics2DQuery, OverlapPointFindsEveryShapeHoldingThePointAndNothingElse) {
  Log::SetEcho(false);
  Runtime runtime;
  auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
  auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
  circle->GetTransform()->SetPosition({1, 0, 0});
  circle->SetRadius(0.6f);
  Physics2DWorld& world = Physics2DWorld::Current();
  struct Row {
    Vector2 point;
    std::vector<Collider2D*> expected;
  };
  const Row rows[] = {{{0, 0}, {box}},       {{0.45f, 0}, {box, circle}},
                      {{1.5f, 0}, {circle}}, {{0.45f, 0.45f}, {box}},  // inside the circle's bounds, not its shape
                      {{0, 3}, {}},          {{std::nanf(""), 0}, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.point.x << ", " << row.point.y);
    std::vector<Collider2D*> found = world.OverlapPointAll(row.point);
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> expected = row.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
  }
}
