/*
 * Checks the lookup helpers against a small tree of four objects that is rebuilt for each test.
 * Tests add components to chosen nodes, run a search or a validation, and compare both the result
 * and the lines caught by a LogCapture, since a missing component is reported through the log and
 * not by an exception. Each capture is created just before the calls it measures, so that setup
 * and earlier calls do not add to its count.
 */
#include "framework/game/FindComponentExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

using Engine::GameObject;
using Engine::LogType;
using Engine::Transform;
using Engine::Testing::LogCapture;
using Extensions::FindComponentExtensions;

namespace {

// Two separate types let a test put Marker on some objects while Other stays absent, which reaches
// the branches for a missing component.
class Marker final : public Engine::Behaviour {};
class Other final : public Engine::Behaviour {};

// root ─┬─ A ── A1
//       └─ B
class FindComponentExtensionsTest : public ::testing::Test {
 protected:
  // Members are initialized in declaration order, so the world has to come before the objects
  // created in it, and each parent before its children. Creating A before B also fixes the sibling
  // order the tests expect.
  Engine::Testing::TestWorld world;
  Transform* root = Make("root");
  Transform* a = Make("A", root);
  Transform* a1 = Make("A1", a);
  Transform* b = Make("B", root);

  static Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
  // Adds a new component on each call, so marking one object twice gives it two.
  static Marker* Mark(Transform* t) { return t->GetGameObject()->AddComponent<Marker>(); }
};

}  // namespace

TEST_F(FindComponentExtensionsTest, ChildListsAreDirectOrDepthFirst) {
  // A1 stands between A and B, which tells depth-first order from level by level (A, B, A1).
  EXPECT_EQ(FindComponentExtensions::GetAllChildren(*root), (std::vector<Transform*>{a, a1, b}));
  EXPECT_EQ(FindComponentExtensions::GetChildren(*root), (std::vector<Transform*>{a, b}));
  EXPECT_EQ(FindComponentExtensions::ChildOneLevelCount(*root), 2);
  EXPECT_TRUE(FindComponentExtensions::HasChild(*root, b));
  EXPECT_FALSE(FindComponentExtensions::HasChild(*root, a1));
  EXPECT_TRUE(FindComponentExtensions::GetAllChildren(*b).empty());
}

TEST_F(FindComponentExtensionsTest, ChildSearchOrderFlagsAndLogLines) {
  Marker* onRoot = Mark(root);
  Marker* onA1 = Mark(a1);
  Mark(a1);  // a second one on the same object is not taken
  const struct {
    bool findInMain, multiple;
    std::vector<Marker*> expected;
  } cases[] = {
      {true, false, {onRoot}},       // A1 is not a direct child
      {true, true, {onA1, onRoot}},  // the object itself comes last
      {false, true, {onA1}},
  };
  for (const auto& c : cases) {
    // A fresh capture for each row keeps one row's lines out of the next. No line is expected here
    // because root has children and each row finds something.
    LogCapture log;
    EXPECT_EQ(FindComponentExtensions::FindAllComponentsInChildren<Marker>(*root, c.findInMain, c.multiple), c.expected)
        << c.findInMain << c.multiple;
    EXPECT_TRUE(log.Lines().empty()) << c.findInMain << c.multiple;
  }

  LogCapture log;
  // B has neither children nor a Marker, so both messages appear: first that nothing is nested,
  // then that nothing was found, although B itself was searched.
  EXPECT_EQ(FindComponentExtensions::FindAllComponentsInChildren<Marker>(*b), std::vector<Marker*>{});
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "<color=red>В объекте нет вложенных объектов!!</color>");
  EXPECT_EQ(log.Lines()[1].text, "<color=red>Елементов типа(<color=green>Marker</color>) не найдено!!</color>");
  EXPECT_EQ(log.Count(LogType::Log), 2);
}

TEST_F(FindComponentExtensionsTest, ObjectWithoutChildrenStillFindsItselfAndCallerListIsReplaced) {
  Marker* onB = Mark(b);
  // Two null entries go in first; appending instead of replacing would leave three entries.
  std::vector<Marker*> list{nullptr, nullptr};
  LogCapture log;
  FindComponentExtensions::FindAllComponentsInChildren(*b, list);
  EXPECT_EQ(list, std::vector<Marker*>{onB});
  // The check for children runs before the object itself is added to the search, so the line is
  // logged even though a Marker is found.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "<color=red>В объекте нет вложенных объектов!!</color>");
}

TEST_F(FindComponentExtensionsTest, SceneSearchIncludesInactiveObjectsAndWarnsOnceWhenEmpty) {
  Marker* first = Mark(a);
  Marker* second = Mark(a);
  Marker* hidden = Mark(b);
  b->GetGameObject()->SetActive(false);
  // Both Markers on A are expected, unlike the child search, which takes one per object. The one
  // on B counts although its object is inactive.
  EXPECT_EQ(FindComponentExtensions::FindComponents<Marker>(), (std::vector<Marker*>{first, second, hidden}));

  LogCapture log;
  EXPECT_TRUE(FindComponentExtensions::FindComponents<Other>().empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
  EXPECT_EQ(log.Lines()[0].text, "<color=red>Компоненты типа <color=green>Other</color> не найдены в сцене.</color>");
}

TEST_F(FindComponentExtensionsTest, ValidateComponentReplacesForeignOrMissingReferences) {
  Marker* owner = Mark(a);
  {
    // A reference to another object's component, none on the own object, no creation.
    Engine::Ref<Other> component = b->GetGameObject()->AddComponent<Other>();
    LogCapture log;
    // The reference points at B's component, whose transform id differs from A's. The lookup on A
    // then overwrites it with an empty reference and warns, and with creation switched off the
    // method returns there.
    FindComponentExtensions::ValidateComponent(*owner, component, false);
    EXPECT_FALSE(component);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "<color=red>Объект <b>A</b> не содержит компонент <color=green>Other</color>.</color>");
  }
  {
    // Missing: the warning, then the component is made and announced.
    Engine::Ref<Other> component;
    LogCapture log;
    // The lookup warns, the component is added, and a second validation pass picks it up silently
    // before the creation is announced. That gives two lines, the warning first.
    FindComponentExtensions::ValidateComponent(*owner, component);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->GetGameObject(), a->GetGameObject());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
    EXPECT_EQ(log.Lines()[1].type, LogType::Log);
    EXPECT_EQ(log.Lines()[1].text, "<color=red>В объекте - (A), нет компонента(<color=green>Other</color>) и он "
                                   "автоматически был создан!!</color>");
  }
  {
    // A destroyed reference counts as missing; the own component is picked up silently.
    Engine::Ref<Other> component = b->GetGameObject()->GetComponent<Other>();
    // This block relies on the two before it: B received its Other in the first and A in the
    // second. Destroying B's leaves a dead reference while A already has one to offer.
    Engine::Object::DestroyImmediate(component.Get());
    LogCapture log;
    FindComponentExtensions::ValidateComponent(*owner, component);
    EXPECT_EQ(component.Get(), a->GetGameObject()->GetComponent<Other>());
    EXPECT_TRUE(log.Lines().empty());
    // Still one, so the existing component was reused and no second one added.
    EXPECT_EQ(a->GetGameObject()->GetComponents<Other>().size(), 1u);
  }
}

TEST_F(FindComponentExtensionsTest, TakeThisComponentAndValidateForNull) {
  Engine::Ref<Marker> taken;
  Marker* marker = Mark(root);
  FindComponentExtensions::TakeThisComponent(*root, taken);
  EXPECT_EQ(taken.Get(), marker);

  // Both references are taken before B is destroyed, so the second is a dead reference and the
  // nullptr below covers the empty one.
  Engine::Ref<Engine::Object> alive = a->GetGameObject();
  Engine::Ref<Engine::Object> destroyed = b->GetGameObject();
  Engine::Object::DestroyImmediate(b->GetGameObject());
  {
    LogCapture log;
    FindComponentExtensions::ValidateForNull(marker, {alive, alive});
    EXPECT_TRUE(log.Lines().empty());
  }
  {
    LogCapture log;
    // Two of the three entries are missing, so a loop that carried on would log twice.
    FindComponentExtensions::ValidateForNull(marker, {alive, destroyed, nullptr});
    ASSERT_EQ(log.Lines().size(), 1u) << "stops at the first missing entry";
    EXPECT_EQ(log.Lines()[0].type, LogType::Error);
    EXPECT_EQ(log.Lines()[0].text, "Component have unassigned references!");
  }
}
