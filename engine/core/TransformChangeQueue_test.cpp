/*
 * Checks what a drain hands out after transforms are moved, re-parented, reordered or destroyed.
 * The tests go through the public Transform calls and read the result with Drained, which empties
 * the queue, so each check also sets the starting point for the next. Expected lists are compared
 * with their order, since a queue keeps the order of first changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/TransformChangeQueue.h"

using namespace Engine;

namespace {

std::vector<Transform*> Drained(TransformChangeQueue& queue) {
  std::vector<Transform*> out;
  queue.Drain([&](Transform* t) { out.push_back(t); });
  return out;
}

// Members are built in this order and destroyed in reverse, so the runtime exists before the queue
// and the objects and outlives the queue.
class TransformChangeQueueTest : public ::testing::Test {
 protected:
  Runtime runtime;
  TransformChangeQueue queue;
  Transform* parent = GameObject::Create("Parent")->GetTransform();
  Transform* child = GameObject::Create("Child")->GetTransform();
  Transform* other = GameObject::Create("Other")->GetTransform();

  void SetUp() override {
    child->SetParent(parent, false);
    // Drops whatever the setup queued, so each test starts from an empty queue.
    Drained(queue);
  }
};

}  // namespace

TEST_F(TransformChangeQueueTest, EveryKindOfChangeQueuesTheChangedTransformOnce) {
  struct Case {
    std::string name;
    std::function<void(Transform*)> change;
  } cases[] = {
      {"local position",
       [](Transform* t) {
         t->SetLocalPosition({1, 2, 3});
       }},
      {"world position",
       [](Transform* t) {
         t->SetPosition({1, 2, 3});
       }},
      {"rotation",
       [](Transform* t) {
         t->Rotate({0, 30, 0});
       }},
      {"scale",
       [](Transform* t) {
         t->SetLocalScale({2, 2, 2});
       }},
      {"parent", [this](Transform* t) { t->SetParent(other); }},
      {"sibling order",
       [this](Transform* t) {
         // Gives the child a sibling to move behind; alone under its parent it would already be
         // last. The drain then removes the changes this preparation made.
         GameObject::Create("Sibling")->GetTransform()->SetParent(parent);
         Drained(queue);
         t->SetAsLastSibling();
       }},
  };
  for (const Case& c : cases) {
    c.change(child);
    child->Translate({0, 1, 0});  // a second change of the same transform before the drain
    EXPECT_EQ(Drained(queue), std::vector<Transform*>{child}) << c.name;
    EXPECT_TRUE(queue.Empty()) << c.name;
    // Undoes the "parent" case, which leaves the child under other, and drains again so that the
    // repair is not counted in the next case.
    child->SetParent(parent, false);
    Drained(queue);
  }
}

TEST_F(TransformChangeQueueTest, ParentChangeIsQueuedAsTheParentAlone) {
  parent->SetPosition({0, 5, 0});
  EXPECT_EQ(Drained(queue), std::vector<Transform*>{parent});
  // The child's world pose moved all the same, as its world version tells.
  EXPECT_GE(child->WorldVersion(), parent->Version());
}

// Each queue has its own bit, so draining the first leaves other marked and listed in the second,
// which ends up with both transforms in the order they moved.
TEST_F(TransformChangeQueueTest, QueuesAreDrainedIndependently) {
  TransformChangeQueue second;
  other->SetPosition({1, 0, 0});
  EXPECT_EQ(Drained(queue), std::vector<Transform*>{other});
  parent->SetPosition({2, 0, 0});
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(Drained(second), (std::vector<Transform*>{other, parent}));
  EXPECT_EQ(Drained(queue), std::vector<Transform*>{parent});
}

TEST_F(TransformChangeQueueTest, ChangesMadeWhileDrainingWaitForTheNextDrain) {
  other->SetPosition({1, 0, 0});
  std::vector<Transform*> visited;
  queue.Drain([&](Transform* t) {
    visited.push_back(t);
    // The mark of t was cleared just before this visit, so the move queues it again, in the new
    // list and not the one being walked.
    t->SetPosition({2, 0, 0});
    parent->SetPosition({3, 0, 0});
  });
  EXPECT_EQ(visited, std::vector<Transform*>{other});
  EXPECT_EQ(Drained(queue), (std::vector<Transform*>{other, parent}));
}

// Covers both lists a dying transform can be in: first the waiting one, then the one being
// drained. Its entry becomes null in either and the drain skips it.
TEST_F(TransformChangeQueueTest, DestroyedTransformsAreNotVisited) {
  other->SetPosition({1, 0, 0});
  parent->SetPosition({1, 0, 0});
  Object::DestroyImmediate(other->GetGameObject());
  EXPECT_EQ(Drained(queue), std::vector<Transform*>{parent});

  // Destroyed by the visit of a transform queued before it.
  Transform* doomed = GameObject::Create("Doomed")->GetTransform();
  parent->SetPosition({2, 0, 0});
  doomed->SetPosition({2, 0, 0});
  std::vector<Transform*> visited;
  queue.Drain([&](Transform* t) {
    visited.push_back(t);
    if (t == parent) Object::DestroyImmediate(doomed->GetGameObject());
  });
  EXPECT_EQ(visited, std::vector<Transform*>{parent});
}

TEST_F(TransformChangeQueueTest, AQueueSeesOnlyChangesMadeInItsLifetime) {
  other->SetPosition({1, 0, 0});
  {
    TransformChangeQueue late;
    EXPECT_TRUE(late.Empty());
    other->SetPosition({2, 0, 0});
  }
  // The next queue takes the freed place; nothing of the last one's marks may linger.
  TransformChangeQueue next;
  EXPECT_TRUE(next.Empty());
  // If the bit of late were still set on other, this change would pass for already queued and next
  // would stay empty.
  other->SetPosition({3, 0, 0});
  EXPECT_EQ(Drained(next), std::vector<Transform*>{other});
}
