// Component look-ups by class and by interface: what they find on an object whose classes
// put the interface first, last or in between, and what they ignore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Not related to Component, so finding it means casting across from the component part to the
// interface part.
struct IScore {
  virtual ~IScore() = default;
  virtual int Score() const = 0;
};
// No class here implements this one, so look-ups for it must learn and repeat a null answer.
struct IUnused {
  virtual ~IUnused() = default;
};

// A three-level chain. Body itself is never added, so a look-up for it can only succeed through
// the derived classes.
class Body : public Behaviour {};
class Wheel : public Body {};
class Spoke final : public Wheel {};
// The interface after the component part, and before it: the look-up must move the pointer.
class Scorer : public Behaviour, public IScore {
 public:
  int Score() const override { return 7; }
};
// With the interface first, the usual object layout puts IScore below the component part, so the
// learned offset is negative.
class FrontScorer : public IScore, public Behaviour {
 public:
  int Score() const override { return 9; }
};
class Plain : public Component {};
class Stranger : public Behaviour {};

class ComponentLookupTest : public ::testing::Test {
 protected:
  // The order of adding matters: the tests expect the first match in this order, with the object's
  // own Transform ahead of them all.
  ComponentLookupTest() {
    go = GameObject::Create("Object");
    wheel = go->AddComponent<Wheel>();
    scorer = go->AddComponent<Scorer>();
    spoke = go->AddComponent<Spoke>();
    front = go->AddComponent<FrontScorer>();
    plain = go->AddComponent<Plain>();
  }
  // As a member it exists before the constructor body runs, so the objects are created with a
  // runtime in place.
  Runtime runtime;
  GameObject* go = nullptr;
  Wheel* wheel = nullptr;
  Scorer* scorer = nullptr;
  Spoke* spoke = nullptr;
  FrontScorer* front = nullptr;
  Plain* plain = nullptr;
};

// Gives up the type so that all results fit one table; the address stays that of the T part, not
// of the whole object.
template <typename T>
const void* First(const GameObject* go) {
  return go->GetComponent<T>();
}
template <typename T>
std::size_t Count(const GameObject* go) {
  return go->GetComponents<T>().size();
}

TEST_F(ComponentLookupTest, FindsDerivedTypesAndInterfacesAndIgnoresUnrelatedOnes) {
  struct Case {
    std::string asked;
    const void* found;
    const void* expected;
    std::size_t count;
    std::size_t expectedCount;
  };
  // Converted to the interface first: a Scorer pointer turned straight into const void* would hold
  // the address of a different part.
  const IScore* scorerAsScore = scorer;
  const IScore* frontAsScore = front;
  // Each type twice: the first look-up learns the answer, the second reads it.
  for (int round = 0; round < 2; ++round) {
    // The counts follow from the fixture: 6 components are the Transform and the five added, 4
    // behaviours leave out Transform and Plain, and 2 bodies are the Wheel and the Spoke.
    const Case cases[] = {
        {"Transform", First<Transform>(go), go->GetTransform(), Count<Transform>(go), 1},
        {"Component", First<Component>(go), go->GetTransform(), Count<Component>(go), 6},
        {"Behaviour", First<Behaviour>(go), wheel, Count<Behaviour>(go), 4},
        {"Body", First<Body>(go), wheel, Count<Body>(go), 2},
        {"Wheel", First<Wheel>(go), wheel, Count<Wheel>(go), 2},
        {"Spoke", First<Spoke>(go), spoke, Count<Spoke>(go), 1},
        {"IScore", First<IScore>(go), scorerAsScore, Count<IScore>(go), 2},
        {"const IScore", First<const IScore>(go), scorerAsScore, Count<const IScore>(go), 2},
        {"FrontScorer", First<FrontScorer>(go), front, Count<FrontScorer>(go), 1},
        {"Plain", First<Plain>(go), plain, Count<Plain>(go), 1},
        {"Stranger", First<Stranger>(go), nullptr, Count<Stranger>(go), 0},
        {"IUnused", First<IUnused>(go), nullptr, Count<IUnused>(go), 0},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(c.found, c.expected) << c.asked << " in round " << round;
      EXPECT_EQ(c.count, c.expectedCount) << c.asked << " in round " << round;
    }
  }
  // Calling through the results shows that the pointers were really moved to the interface part,
  // once for each layout.
  const auto scores = go->GetComponents<IScore>();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0]->Score(), 7);
  EXPECT_EQ(scores[1]->Score(), 9);
  EXPECT_EQ(scores[1], frontAsScore);
}

TEST_F(ComponentLookupTest, SkipsComponentsBeingDestroyedAndSeesLaterOnes) {
  // The destroyed wheel must be passed over at once, before the Step below, which leaves the spoke
  // as the first Body.
  Object::Destroy(wheel);
  EXPECT_EQ(go->GetComponent<Body>(), spoke);
  runtime.Step();
  EXPECT_EQ(go->GetComponent<Wheel>(), spoke);
  auto* stranger = go->AddComponent<Stranger>();  // a class first seen after its types were asked
  // The stranger was added last, so with the wheel gone the scorer is now the first Behaviour.
  EXPECT_EQ(go->GetComponent<Behaviour>(), scorer);
  EXPECT_EQ(go->GetComponent<Stranger>(), stranger);
  EXPECT_EQ(go->GetComponent<Body>(), spoke);

  // The child has none of the asked-for types itself, so the search must climb to the parent.
  GameObject* child = GameObject::Create("Child");
  child->GetTransform()->SetParent(go->GetTransform(), false);
  EXPECT_EQ(child->GetComponentInParent<IScore>(), static_cast<IScore*>(scorer));
  // The stranger sits on go itself: the search in children begins with the object it is called on.
  EXPECT_EQ(go->GetComponentInChildren<Stranger>(), stranger);
  EXPECT_EQ(child->GetComponentInParent<IUnused>(), nullptr);
}

}  // namespace
