/*
 * Checks which contact and trigger callbacks reach which objects, in what order and with what
 * normals, as bodies land, overlap, collide, change layer, rescale and are destroyed. A test
 * builds a small scene, attaches listeners, lets the runtime run for some simulated time and then
 * compares counters, normals or positions. Table tests make a new Runtime for each row, so nothing
 * carries over between rows; the others share the fixture's. Frame and fixed step are both 0.02 s,
 * so one runtime step stands for one physics step and 1 s for 50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// Records every callback it gets, with the normals of collision contacts.
class Recorder : public Behaviour, public ICollisionListener {
 public:
  // Null until a test sets it, and nothing is logged while it is null. The test owns the vector
  // and must keep it alive as long as callbacks can arrive.
  std::vector<std::string>* journal = nullptr;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  std::vector<Vector3> lastNormals;
  // The last callback wins. These are raw pointers, so read them only while the other object still
  // exists.
  Collider* lastOther = nullptr;
  Rigidbody* lastOtherBody = nullptr;

  void OnCollisionEnter(const Collision& c) override { Record(c, collisionEnter, "enter"); }
  void OnCollisionStay(const Collision& c) override { Record(c, collisionStay, "stay"); }
  void OnCollisionExit(const Collision& c) override { Record(c, collisionExit, "exit"); }
  void OnTriggerEnter(Collider* other) override { RecordTrigger(other, triggerEnter, "trigger enter"); }
  void OnTriggerStay(Collider* other) override { RecordTrigger(other, triggerStay, "trigger stay"); }
  void OnTriggerExit(Collider* other) override { RecordTrigger(other, triggerExit, "trigger exit"); }

 protected:
  // Asks for FixedUpdate, whose journal entry marks where in a step the contact callbacks fall.
  unsigned Callbacks() const override { return kFixedUpdate; }
  void FixedUpdate() override {
    if (journal) journal->push_back("fixed update");
  }

 private:
  // The counter comes by reference, so one routine serves enter, stay and exit. The normals are
  // replaced on each call and are therefore empty after an exit, which carries no contacts.
  void Record(const Collision& c, int& counter, const char* what) {
    ++counter;
    lastOther = c.collider;
    lastOtherBody = c.rigidbody;
    lastNormals.clear();
    for (const ContactPoint& p : c.contacts) lastNormals.push_back(p.normal);
    if (journal) journal->push_back(what);
  }
  // A trigger call brings no contact points or body, so lastNormals and lastOtherBody keep what
  // the last collision left there.
  void RecordTrigger(Collider* other, int& counter, const char* what) {
    ++counter;
    lastOther = other;
    if (journal) journal->push_back(what);
  }
};

// No Rigidbody is added, so the box is static.
BoxCollider* MakeBox(Vector3 position, Vector3 size, const std::string& name = "Box") {
  auto* box = GameObject::Create(name)->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->GetTransform()->SetPosition(position);
  return box;
}
// The body is added last, when the position and the sphere are already in place.
Rigidbody* MakeBall(Vector3 position, float radius = 0.5f, const std::string& name = "Ball") {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  return go->AddComponent<Rigidbody>();
}

// Equal frame and fixed deltas keep frames and physics steps in pace, which the tests that count
// single steps rely on.
RuntimeOptions StepOptions() {
  RuntimeOptions options;
  options.frameDelta = 0.02f;
  options.fixedDelta = 0.02f;
  return options;
}

class ContactsTest : public ::testing::Test {
 protected:
  Runtime runtime{StepOptions()};
};

float UpComponent(const std::vector<Vector3>& normals) {
  float least = 1;
  for (Vector3 n : normals) least = std::min(least, n.y);
  return normals.empty() ? -1 : least;
}

}  // namespace

TEST(ContactsTable, CapsuleComesToRestOnABoxUnderEachGravityDirection) {
  struct Row {
    Vector3 down;
    int axis;
  };
  const Row rows[] = {{{0, -1, 0}, 1}, {{0, 1, 0}, 1},  {{-1, 0, 0}, 0},
                      {{1, 0, 0}, 0},  {{0, 0, -1}, 2}, {{0, 0, 1}, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE("gravity " + std::to_string(row.down.x) + "," + std::to_string(row.down.y) + "," +
                 std::to_string(row.down.z));
    Runtime local{StepOptions()};
    Physics::SetGravity(row.down * 9.81f);
    // A 10 m slab whose top face is 1 m along gravity from the origin.
    Vector3 slabSize(10, 10, 10);
    // Thin along the gravity axis. For down = (0, -1, 0) the slab is 10 x 1 x 10 centred at y =
    // -1.5, which puts its top face at y = -1.
    slabSize[row.axis] = 1;
    MakeBox(row.down * 1.5f, slabSize, "Floor");
    GameObject* go = GameObject::Create("Capsule");
    // Half a metre against gravity from the resting place, so the capsule has to fall and settle.
    go->GetTransform()->SetPosition(-row.down * 0.5f);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetDirection(row.axis);
    auto* body = go->AddComponent<Rigidbody>();
    // Without this the capsule, standing on a round cap, could tip over and come to rest lower.
    body->SetConstraints(kFreezeRotation);
    local.RunFor(3.0f);
    // Resting: the lower cap touches the face 1 m below the origin, so the centre is at the origin.
    EXPECT_NEAR(glm::dot(body->Position(), row.down), 0.0f, 0.03f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.05f);
  }
}

TEST_F(ContactsTest, TriggerSeesEnterOnceStayWhileInsideAndExitOnce) {
  // With no gravity the ball keeps a straight path and a constant speed, so the times below can be
  // worked out.
  Physics::SetGravity({0, 0, 0});
  auto* zone = MakeBox({0, 0, 0}, {2, 2, 2}, "Zone");
  zone->SetIsTrigger(true);
  auto* zoneRecorder = zone->GetGameObject()->AddComponent<Recorder>();
  Rigidbody* ball = MakeBall({-5, 0, 0}, 0.25f);
  auto* ballRecorder = ball->GetGameObject()->AddComponent<Recorder>();
  // The front of the ball travels from -4.75 to -1, 3.75 m at 5 m/s, before it enters; its back
  // travels from -5.25 to 1, 6.25 m, before it leaves.
  ball->SetVelocity({5, 0, 0});  // inside the zone from 0.75 s to 1.25 s

  // After 1 s the ball's centre is at the origin, in the middle of the zone: entered but not yet
  // left.
  runtime.RunFor(1.0f);
  EXPECT_EQ(zoneRecorder->triggerEnter, 1);
  EXPECT_EQ(zoneRecorder->triggerExit, 0);
  EXPECT_GT(zoneRecorder->triggerStay, 0);
  EXPECT_EQ(zoneRecorder->lastOther, ball->GetComponent<Collider>());
  runtime.RunFor(2.0f);
  EXPECT_EQ(zoneRecorder->triggerEnter, 1);
  EXPECT_EQ(zoneRecorder->triggerExit, 1);
  EXPECT_EQ(ballRecorder->triggerEnter, 1);
  EXPECT_EQ(ballRecorder->triggerExit, 1);
  EXPECT_EQ(zoneRecorder->collisionEnter + ballRecorder->collisionEnter, 0);
  EXPECT_NEAR(ball->Velocity().x, 5.0f, 1e-3f);  // a trigger does not push
}

TEST_F(ContactsTest, PlatformAndRiderBothReadAnUpwardNormal) {
  auto* platform = MakeBox({0, 0, 0}, {4, 1, 4}, "Platform");
  auto* platformRecorder = platform->GetGameObject()->AddComponent<Recorder>();
  // The platform's top is at y = 0.5, so a ball of radius 0.5 rests at y = 1.0 and falls 0.2 m to
  // get there.
  Rigidbody* rider = MakeBall({0, 1.2f, 0});
  auto* riderRecorder = rider->GetGameObject()->AddComponent<Recorder>();
  runtime.RunFor(1.0f);
  ASSERT_EQ(platformRecorder->collisionEnter, 1);
  ASSERT_EQ(riderRecorder->collisionEnter, 1);
  EXPECT_GT(UpComponent(platformRecorder->lastNormals), 0.99f);
  EXPECT_GT(UpComponent(riderRecorder->lastNormals), 0.99f);
  EXPECT_EQ(riderRecorder->lastOther, platform);
  // The platform is static and has no body to report, while the platform's own recorder does get
  // the rider's body.
  EXPECT_EQ(riderRecorder->lastOtherBody, nullptr);
  EXPECT_EQ(platformRecorder->lastOtherBody, rider);
}

TEST_F(ContactsTest, TwoDynamicBodiesReadOpposedNormalsPointingAtThemselves) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* left = MakeBall({-1, 0, 0}, 0.5f, "Left");
  Rigidbody* right = MakeBall({1, 0, 0}, 0.5f, "Right");
  auto* leftRecorder = left->GetGameObject()->AddComponent<Recorder>();
  auto* rightRecorder = right->GetGameObject()->AddComponent<Recorder>();
  // The surfaces are 1 m apart (2 m between centres less two radii) and close at 4 m/s, so they
  // meet after about 0.25 s, well within the 2 s limit.
  left->SetVelocity({2, 0, 0});
  right->SetVelocity({-2, 0, 0});
  // Stops at the first enter, so the normals read below come from the impact and are not yet
  // cleared by an exit.
  runtime.RunUntil([&] { return leftRecorder->collisionEnter > 0; }, 2.0f);
  // Also catches a run that timed out without contact, before front() is called on an empty
  // vector.
  ASSERT_FALSE(leftRecorder->lastNormals.empty());
  ASSERT_FALSE(rightRecorder->lastNormals.empty());
  EXPECT_LT(leftRecorder->lastNormals.front().x, -0.99f);  // from Right towards Left
  EXPECT_GT(rightRecorder->lastNormals.front().x, 0.99f);
}

TEST(ContactsTable, LayersThatIgnoreEachOtherPassThrough) {
  struct Row {
    bool ignore;
    bool landsOnFloor;
  };
  for (Row row : {Row{false, true}, Row{true, false}}) {
    SCOPED_TRACE(row.ignore ? "ignored" : "colliding");
    Runtime local{StepOptions()};
    // Set before the objects exist; the false row states outright that the two layers collide.
    Physics::IgnoreLayerCollision(8, 9, row.ignore);
    MakeBox({0, 0, 0}, {10, 1, 10})->GetGameObject()->SetLayer(8);
    Rigidbody* ball = MakeBall({0, 2, 0});
    ball->GetGameObject()->SetLayer(9);
    local.RunFor(1.5f);
    // A ball that landed sits at y = 1.0, half the floor's thickness plus its radius; one that
    // passed through is far below by now.
    EXPECT_EQ(ball->Position().y > 0.9f, row.landsOnFloor) << ball->Position().y;
  }
}

TEST_F(ContactsTest, ChangingALayerAtRunTimeDropsTheFloor) {
  // The pair is ignored from the start, but the floor is not on layer 8 yet, so the ball still
  // lands.
  Physics::IgnoreLayerCollision(8, 9);
  auto* floor = MakeBox({0, 0, 0}, {10, 1, 10});
  Rigidbody* ball = MakeBall({0, 1.2f, 0});
  ball->GetGameObject()->SetLayer(9);
  runtime.RunFor(1.0f);
  ASSERT_NEAR(ball->Position().y, 1.0f, 0.02f);
  // Changes the layer while the two are touching: the existing contact has to be given up, not
  // just new ones refused.
  floor->GetGameObject()->SetLayer(8);
  runtime.RunFor(1.0f);
  EXPECT_LT(ball->Position().y, 0.0f);
}

TEST_F(ContactsTest, DestroyedColliderLeavesTheWorldAndStopsReporting) {
  auto* floor = MakeBox({0, 0, 0}, {10, 1, 10});
  auto* floorRecorder = floor->GetGameObject()->AddComponent<Recorder>();
  Rigidbody* ball = MakeBall({0, 1.2f, 0});
  auto* ballRecorder = ball->GetGameObject()->AddComponent<Recorder>();
  runtime.RunFor(0.5f);
  ASSERT_GT(floorRecorder->collisionStay, 0);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::kAllLayers));

  // Destroy is deferred, so one step is run before the count is taken; from then on the count must
  // stand still.
  Object::Destroy(ball->GetGameObject());
  runtime.Step();
  int stays = floorRecorder->collisionStay;
  runtime.RunFor(0.5f);
  EXPECT_EQ(floorRecorder->collisionStay, stays);
  EXPECT_EQ(floorRecorder->collisionExit, 0);  // leaving the world ends contacts silently

  // Second half with the roles swapped: now the static side is destroyed under a resting ball.
  ball = MakeBall({0, 1.2f, 0});
  ballRecorder = ball->GetGameObject()->AddComponent<Recorder>();
  runtime.RunFor(0.5f);
  ASSERT_GT(ballRecorder->collisionStay, 0);
  Object::Destroy(floor->GetGameObject());
  runtime.Step();
  RaycastHit hit;
  // Cast at x = 3, clear of the ball, so the floor is the one thing this ray could have hit.
  EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, Physics::kAllLayers));
  runtime.RunFor(0.5f);
  EXPECT_LT(ball->Position().y, 0.5f);  // nothing holds it up any more
}

TEST_F(ContactsTest, ColliderOnAChildReportsToTheBodyObjectToo) {
  MakeBox({0, 0, 0}, {10, 1, 10});
  GameObject* root = GameObject::Create("Root");
  root->GetTransform()->SetPosition({0, 2, 0});
  auto* rootRecorder = root->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("Foot");
  child->GetTransform()->SetParent(root->GetTransform(), false);
  child->GetTransform()->SetLocalPosition({0, -0.5f, 0});
  child->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* childRecorder = child->AddComponent<Recorder>();
  // Added after the child's collider, so the body has to take over a collider that already exists
  // below it.
  root->AddComponent<Rigidbody>();
  runtime.RunFor(1.5f);
  // One contact is reported once to each of the two objects, the child that has the collider and
  // the root that has the body.
  EXPECT_EQ(rootRecorder->collisionEnter, 1);
  EXPECT_EQ(childRecorder->collisionEnter, 1);
  EXPECT_NEAR(root->GetTransform()->Position().y, 1.5f, 0.03f);  // the foot rests on the floor
  EXPECT_EQ(child->GetComponent<Collider>()->AttachedRigidbody(), root->GetComponent<Rigidbody>());
}

// A body moved by its own velocity with gravity off, as the game's character is: the trigger
// on a child at its feet reports the floor it dips into to the body's object, on entering and
// on leaving, and the body keeps the rotation and velocity it was given.
TEST_F(ContactsTest, AFootTriggerOnAChildReportsToTheBodyObject) {
  MakeBox({0, -0.5f, 0}, {10, 1, 10}, "Floor");
  GameObject* root = GameObject::Create("Root");
  root->GetTransform()->SetPosition({0, 3, 0});
  auto* rootRecorder = root->AddComponent<Recorder>();
  GameObject* feet = GameObject::Create("Feet");
  feet->GetTransform()->SetParent(root->GetTransform(), false);
  feet->GetTransform()->SetLocalPosition({0, -1, 0});
  // The only collider under the root, so whatever the root's recorder hears comes from this
  // trigger.
  auto* footTrigger = feet->AddComponent<SphereCollider>();
  footTrigger->SetRadius(0.3f);
  footTrigger->SetIsTrigger(true);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(kFreezeRotation);
  const Quaternion turned = Rotation::Euler(0, 0, 90);
  body->SetVelocity({0, -2, 0});
  runtime.RunFor(0.6f);  // the feet reach the floor after 0.85 s of the 1.7 units
  EXPECT_EQ(rootRecorder->triggerEnter, 0);
  // At 1.0 s in total the sphere has come down 2 m and its lowest point is about 0.3 m inside the
  // floor.
  runtime.RunFor(0.4f);
  EXPECT_EQ(rootRecorder->triggerEnter, 1);
  EXPECT_EQ(rootRecorder->lastOther->GetGameObject()->Name(), "Floor");
  // Rising at 2 m/s, the sphere is clear of the floor after roughly 0.15 s of the next half
  // second.
  body->SetVelocity({0, 2, 0});
  runtime.RunFor(0.5f);
  EXPECT_EQ(rootRecorder->triggerExit, 1);
  EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-4f) << "no gravity acts on it";
  // A quarter turn about Z takes the up axis from (0, 1, 0) to (-1, 0, 0), which is the X value
  // checked below.
  body->SetRotation(turned);
  runtime.RunFor(0.1f);
  EXPECT_NEAR(root->GetTransform()->Up().x, -1.0f, 1e-4f) << "a set rotation holds despite the frozen rotation";
}

TEST_F(ContactsTest, CallbacksFollowTheStepAndPrecedeFixedStepRoutines) {
  std::vector<std::string> journal;
  MakeBox({0, 0, 0}, {10, 1, 10});
  // Starts exactly touching: the box top at 0.5 plus the radius 0.5.
  Rigidbody* ball = MakeBall({0, 1.0f, 0});
  auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
  runtime.RunFor(0.2f);  // settled and touching
  // Attached only after settling, so the enter call and earlier steps stay out of the journal and
  // it holds a single step.
  recorder->journal = &journal;
  // A coroutine lambda reaches its captures through the lambda object, not through its own frame.
  // Keeping it in a named variable lets the captured reference outlast the wait.
  auto waiter = [&journal]() -> Routine {
    co_await Wait::FixedStep();
    journal.push_back("after fixed step");
  };
  recorder->StartRoutine(waiter());
  runtime.Step();
  // The whole journal is compared, so an extra, missing or reordered call fails the test.
  std::vector<std::string> expected = {"fixed update", "stay", "after fixed step"};
  EXPECT_EQ(journal, expected);
}

TEST_F(ContactsTest, ListenerDestroyingTheOtherObjectStopsFurtherCalls) {
  class Eater : public Behaviour, public ICollisionListener {
   public:
    int calls = 0;
    void OnCollisionEnter(const Collision& c) override {
      ++calls;
      // Destroys the other side at once, in the middle of delivery, when its own enter call may
      // still be due.
      Object::DestroyImmediate(c.gameObject);
    }
  };
  // Whichever side hears the contact first eats the other; the eaten one hears nothing more.
  auto* floor = MakeBox({0, 0, 0}, {10, 1, 10});
  auto* first = floor->GetGameObject()->AddComponent<Eater>();
  Rigidbody* ball = MakeBall({0, 1.2f, 0});
  auto* second = ball->GetGameObject()->AddComponent<Eater>();
  // One of the raw pointers will dangle after the run. A Ref turns false when its object is
  // destroyed, so it can be asked who survived.
  Ref<Eater> firstRef = first, secondRef = second;
  runtime.RunFor(1.0f);
  // Exactly one must survive: both alive would mean no contact was heard, both gone that the eaten
  // one was still called.
  ASSERT_NE(bool(firstRef), bool(secondRef));
  EXPECT_EQ((firstRef ? firstRef->calls : secondRef->calls), 1);
}

TEST_F(ContactsTest, ListenerAddedOrRemovedDuringAContactIsHeardOrForgotten) {
  auto* floor = MakeBox({0, 0, 0}, {10, 1, 10});
  Rigidbody* ball = MakeBall({0, 1.0f, 0});
  runtime.RunFor(0.5f);  // touching, with nobody listening
  auto* late = floor->GetGameObject()->AddComponent<Recorder>();
  // Five steps with the listener added to a contact that is already under way; a stay must reach
  // it although the set of components changed in between.
  runtime.RunFor(0.1f);
  EXPECT_GT(late->collisionStay, 0);
  EXPECT_EQ(late->collisionEnter, 0);  // the contact began before it listened
  EXPECT_EQ(late->lastOtherBody, ball);
  Object::DestroyImmediate(late);
  runtime.RunFor(0.1f);  // no call reaches the destroyed listener (a sanitizer run would catch it)
}

// A platform that grows or shrinks is rebuilt in its new shape every step it changes; what rests
// on it or stands in it keeps touching the same collider, so it hears no second enter.
TEST(ContactsTable, ARescaledColliderKeepsItsContacts) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "a trigger resting in the platform" : "a ball resting on the platform");
    Runtime local{StepOptions()};
    auto* platform = MakeBox({0, 0, 0}, {4, 1, 4}, "Platform");
    // The trigger's lowest point is at 0.1, which is 0.4 m below the platform's top at 0.5; the
    // solid ball starts just touching that top.
    Rigidbody* ball = MakeBall({0, trigger ? 0.6f : 1.0f, 0}, 0.5f);
    // A trigger is not held up by the platform, so with gravity on it would fall out and exit.
    ball->SetUseGravity(!trigger);
    ball->GetComponent<Collider>()->SetIsTrigger(trigger);
    auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
    local.RunFor(0.2f);
    for (int step = 1; step <= 30; ++step) {
      // Widens the platform from 4 m to 6.4 m over the 30 steps. Its height stays the same, so
      // nothing but the rebuilding could break the contact.
      platform->GetTransform()->SetLocalScale({1 + 0.02f * static_cast<float>(step), 1, 1});
      local.Step();
    }
    EXPECT_EQ(trigger ? recorder->triggerEnter : recorder->collisionEnter, 1);
    EXPECT_EQ(trigger ? recorder->triggerExit : recorder->collisionExit, 0);
    // About 10 settling steps and 30 rescaling steps are run, so more than 30 stays means the
    // contact also went on being reported during the rebuilds.
    EXPECT_GT(trigger ? recorder->triggerStay : recorder->collisionStay, 30);
  }
}
