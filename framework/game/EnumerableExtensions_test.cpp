/*
 * These tests pin down two helper classes that share a name: the global EnumerableExtensions and
 * the one aliased here as Namespaced. Where both should agree, the same input goes through each;
 * on duplicates their differing answers are fixed side by side. Random picks are checked by
 * drawing many times and comparing the set of results, which shows both what can come out and what
 * cannot. Sequence results are read through ToList or a range-for, so several tests change or drop
 * the source before reading to show when the work happens.
 */
#include "framework/game/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/game/Additional/EnumerableExtensions.h"

using Namespaced = Game::Scripts::Additional::Extensions::EnumerableExtensions;
using Game::Scripts::Extensions::LazySequence;

namespace {

enum class Fruit { Apple = 1, Pear = 2 };

class EnumerableExtensionsTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so every test starts with its own runtime and the
  // same seed. The lambda is called on the spot because options have to be filled in before the
  // member is constructed.
  Engine::Runtime runtime{[] {
    Engine::RuntimeOptions o;
    o.seed = 1234;
    return o;
  }()};
  const std::vector<std::string> abc{"a", "b", "c"};

  // Returns the distinct results of repeated draws. If three elements are equally likely, the
  // chance that 300 draws miss one is about 3 * (2/3)^300, so a missing value means a wrong pick
  // rather than bad luck. An unexpected default such as "" would also show up in the set.
  template <typename Draw>
  static std::set<std::string> Outcomes(Draw draw, int times = 300) {
    std::set<std::string> seen;
    for (int i = 0; i < times; ++i) seen.insert(draw());
    return seen;
  }
};

}  // namespace

TEST_F(EnumerableExtensionsTest, ForEachVisitsInOrderWithPositionsAndLetsExceptionsThrough) {
  std::string order;
  EnumerableExtensions::ForEach(abc, [&](const std::string& s) { order += s; });
  // This callback also receives a zero-based position. It appends to the same string as the call
  // above, so the result is "abc" followed by "x0" and "y1".
  Namespaced::ForEach(std::list<std::string>{"x", "y"},
                      [&](const std::string& s, int i) { order += s + std::to_string(i); });
  EXPECT_EQ(order, "abcx0y1");
  int visited = 0;
  EXPECT_THROW(EnumerableExtensions::ForEach(abc,
                                             [&](const std::string& s) {
                                               // Counted before the throw, so the failing element
                                               // is included: "a" and "b" give 2. A count of 3
                                               // would mean the loop went on after the exception.
                                               ++visited;
                                               if (s == "b") throw std::runtime_error("stop");
                                             }),
               std::runtime_error);
  EXPECT_EQ(visited, 2);
}

TEST_F(EnumerableExtensionsTest, RandomizeIsLazyAndReshufflesOnEveryIteration) {
  const std::vector<int> source{1, 2, 3, 4, 5, 6};
  // The sequence is built once, outside the loop; each range-for below starts a new walk over it.
  LazySequence<int> shuffled = EnumerableExtensions::Randomize(source);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) {
    std::vector<int> walked;
    for (int v : shuffled) walked.push_back(v);
    // Sorting a copy checks that the walk is a permutation of the source, with nothing lost or
    // doubled, while walked keeps the order that is recorded.
    std::vector<int> sorted = walked;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, source);
    orders.insert(walked);
  }
  // Six values have 720 orders, so twenty uniform shuffles that all agree are practically
  // impossible. One single order would mean the shuffle was done once and reused.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(EnumerableExtensionsTest, RandomElementPicksGiveDefaultsWhenNothingIsThere) {
  // An empty source yields the value-initialized element type instead of an error: a null pointer
  // here, then a zero enum and an empty string.
  EXPECT_EQ(EnumerableExtensions::GetRandomElement(std::vector<Engine::GameObject*>{}), nullptr);
  EXPECT_EQ(EnumerableExtensions::GetRandomElement(std::vector<Fruit>{}), Fruit{});  // 0 though no member is 0
  EXPECT_EQ(Namespaced::GetRandomElement(std::vector<std::string>{}), "");
  EXPECT_EQ(Outcomes([&] { return EnumerableExtensions::GetRandomElement(abc); }),
            (std::set<std::string>{"a", "b", "c"}));

  // Captured by reference and shared by all draws of the filter, so it has to be reset before a
  // single call can be measured.
  int calls = 0;
  auto notB = [&](const std::string& s) {
    ++calls;
    return s != "b";
  };
  EXPECT_EQ(Outcomes([&] { return EnumerableExtensions::GetRandomElement(abc, notB); }),
            (std::set<std::string>{"a", "c"}));
  // Three elements must cost three calls. Counting the matches in one pass and selecting in a
  // second would give 6.
  calls = 0;
  EnumerableExtensions::GetRandomElement(abc, notB);
  EXPECT_EQ(calls, 3) << "the predicate runs once per element";
  // A filter that matches nothing gives the same default as an empty source.
  EXPECT_EQ(EnumerableExtensions::GetRandomElement(abc, [](const std::string&) { return false; }), "");
}

TEST_F(EnumerableExtensionsTest, DistinctElementsTakeCountByPosition) {
  // Asking for more than there is returns what there is: 5 from three elements gives 3. Zero and
  // negative counts give an empty sequence.
  EXPECT_EQ(EnumerableExtensions::GetRandomDistinctElements(abc, 5).ToList().size(), 3u);
  EXPECT_TRUE(EnumerableExtensions::GetRandomDistinctElements(abc, 0).ToList().empty());
  EXPECT_TRUE(EnumerableExtensions::GetRandomDistinctElements(abc, -1).ToList().empty());
  // Picking twice with replacement would return an equal pair in about a third of the rounds, so
  // one round could miss it and fifty will not. The inequality check works because the values in
  // abc are unique.
  for (int i = 0; i < 50; ++i) {
    auto two = EnumerableExtensions::GetRandomDistinctElements(abc, 2).ToList();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
  }
  // Equal elements are distinct by position, so both may come out.
  auto same = EnumerableExtensions::GetRandomDistinctElements(std::vector<int>{7, 7}, 2).ToList();
  EXPECT_EQ(same, (std::vector<int>{7, 7}));
}

TEST_F(EnumerableExtensionsTest, PickRandomWorksOnListsSetsAndNull) {
  // The pointer needs a type, because a bare nullptr would not tell the template which element
  // type to return.
  const std::vector<std::string>* none = nullptr;
  EXPECT_EQ(EnumerableExtensions::PickRandom(none), "");
  EXPECT_EQ(EnumerableExtensions::PickRandom(std::vector<int>{}), 0);
  EXPECT_EQ(Outcomes([&] { return EnumerableExtensions::PickRandom(abc); }), (std::set<std::string>{"a", "b", "c"}));
  // An unordered_set has no operator[], so this covers picking from a container that can be read
  // only by iteration.
  const std::unordered_set<std::string> set{"p", "q"};
  EXPECT_EQ(Outcomes([&] { return EnumerableExtensions::PickRandom(set); }), (std::set<std::string>{"p", "q"}));

  EXPECT_EQ(EnumerableExtensions::PickRandomExcluding(std::vector<std::string>{"a"}, "a"), "");
  EXPECT_EQ(EnumerableExtensions::PickRandomExcluding(none, "a"), "");
  // Both copies of "a" have to be excluded. If just the first were dropped, "a" would turn up
  // among the draws.
  EXPECT_EQ(Outcomes([&] {
              return EnumerableExtensions::PickRandomExcluding(std::vector<std::string>{"a", "b", "a", "c"}, "a");
            }),
            (std::set<std::string>{"b", "c"}));
}

// The index is passed by reference and moved forward before the element is read. From 2 it becomes
// 3, which equals the count and wraps to 0, giving "a"; from -1 it becomes 0, also "a".
TEST_F(EnumerableExtensionsTest, GetNextWrapsOnlyOnExactCountAndFailsPastTheEnd) {
  const struct {
    int index;
    const char* element;
    int after;
  } cases[] = {{0, "b", 1}, {1, "c", 2}, {2, "a", 0}, {-1, "a", 0}};
  for (const auto& c : cases) {
    int i = c.index;
    EXPECT_EQ(EnumerableExtensions::GetNext(abc, i), c.element) << c.index;
    EXPECT_EQ(i, c.after) << c.index;
    // The first call has changed i, so it is put back to give the second class the same starting
    // index.
    i = c.index;
    EXPECT_EQ(Namespaced::GetNext(std::list<std::string>(abc.begin(), abc.end()), i), c.element) << c.index;
  }
  // 5 moves to 6, which is not equal to the count of 3, so there is no wrap and the read is out of
  // range.
  int past = 5;
  EXPECT_THROW(EnumerableExtensions::GetNext(abc, past), std::out_of_range);
  // With an empty list 0 moves to 1, which does not equal the count of 0, so this throws as well.
  int start = 0;
  EXPECT_THROW(EnumerableExtensions::GetNext(std::vector<int>{}, start), std::out_of_range);
}

// The results fit a comparison of the last matching index with count - 1. In aba, "a" is last
// found at 2 and matches; "b" at 1 and the absent "z" at -1 do not. On an empty list the absent
// "x" gives -1 against -1, hence true.
TEST_F(EnumerableExtensionsTest, IsLastLooksAtTheLastOccurrenceAndNullIsNeverLast) {
  const std::vector<std::string> aba{"a", "b", "a"};
  EXPECT_TRUE(EnumerableExtensions::IsLast(aba, "a"));
  EXPECT_FALSE(EnumerableExtensions::IsLast(aba, "b"));
  EXPECT_FALSE(EnumerableExtensions::IsLast(aba, "z"));
  EXPECT_TRUE(EnumerableExtensions::IsLast(std::vector<std::string>{}, "x"));

  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
  EXPECT_FALSE(EnumerableExtensions::IsLast(std::vector<std::shared_ptr<int>>{a, b}, nullptr));
  // By index arithmetic alone an empty list would answer true, as it does for "x" above; a null
  // element has to be turned away first.
  EXPECT_FALSE(EnumerableExtensions::IsLast(std::vector<std::shared_ptr<int>>{}, nullptr));
  EXPECT_TRUE(EnumerableExtensions::IsLast(std::vector<std::shared_ptr<int>>{a, b}, b));
}

TEST_F(EnumerableExtensionsTest, GetNextOrFirstDiffersOnDuplicatesBetweenTheTwoClasses) {
  const std::vector<std::string> aba{"a", "b", "a"};
  EXPECT_EQ(EnumerableExtensions::GetNextOrFirst(aba, "a"), "a") << "last occurrence is at the end";
  EXPECT_EQ(Namespaced::GetNextOrFirst(aba, "a"), "b") << "first occurrence is followed by b";
  // Without duplicates both classes agree. "c" wraps round to "a", and the absent "z" also gives
  // the first element, as if it had been found at -1.
  const struct {
    const char* current;
    const char* next;
  } cases[] = {{"a", "b"}, {"b", "c"}, {"c", "a"}, {"z", "a"}};
  for (const auto& c : cases) {
    EXPECT_EQ(EnumerableExtensions::GetNextOrFirst(abc, c.current), c.next) << c.current;
    EXPECT_EQ(Namespaced::GetNextOrFirst(abc, c.current), c.next) << c.current;
  }
  // With no elements there is no first one to fall back on, so both classes throw instead of
  // returning a default.
  EXPECT_THROW(EnumerableExtensions::GetNextOrFirst(std::vector<std::string>{}, "a"), std::out_of_range);
  EXPECT_THROW(Namespaced::GetNextOrFirst(std::vector<std::string>{}, "a"), std::out_of_range);
}

TEST_F(EnumerableExtensionsTest, TakeLastKeepsOrderAndCopiesItsSource) {
  // Counts of zero or less give nothing, and a count above the size, such as 7 of 3, gives the
  // whole list in its original order.
  const struct {
    int number;
    std::vector<std::string> expected;
  } cases[] = {{2, {"b", "c"}}, {0, {}}, {-3, {}}, {3, {"a", "b", "c"}}, {7, {"a", "b", "c"}}};
  for (const auto& c : cases) {
    EXPECT_EQ(EnumerableExtensions::TakeLast(abc, c.number).ToList(), c.expected) << c.number;
    EXPECT_EQ(Namespaced::TakeLast(abc, c.number).ToList(), c.expected) << c.number;
  }
  std::vector<std::string> source = abc;
  auto last = EnumerableExtensions::TakeLast(source, 1);
  // Cleared after the sequence is made but before it is read. A sequence that still looked at
  // source would come out empty.
  source.clear();
  EXPECT_EQ(last.ToList(), (std::vector<std::string>{"c"}));
}

TEST_F(EnumerableExtensionsTest, IsNullOrEmptyCountsBlanksAsContent) {
  const std::string* noText = nullptr;
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(noText));
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(std::string(" ")));
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::map<int, int>{}));
  EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(abc));
  // A sequence returned by another helper can be tested as directly as a container.
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(EnumerableExtensions::TakeLast(abc, 0)));
}

TEST_F(EnumerableExtensionsTest, DestroyedObjectsInAListCountAsNull) {
  Engine::GameObject* kept = Engine::GameObject::Create("kept");
  Engine::GameObject* gone = Engine::GameObject::Create("gone");
  std::vector<Engine::Ref<Engine::GameObject>> refs{kept, gone};
  // Taken while the object still exists, so this is a reference that goes dead, not one that was
  // empty from the start.
  Engine::Ref<Engine::GameObject> goneRef = gone;
  Engine::Object::DestroyImmediate(gone);
  // goneRef stands for the last entry, yet it counts as null once its object is destroyed, and
  // null is never last.
  EXPECT_FALSE(EnumerableExtensions::IsLast(refs, goneRef));
  // The dead entry keeps its slot: after kept at 0 comes slot 1, whose reference yields null. It
  // is not skipped in favour of the first element.
  EXPECT_EQ(EnumerableExtensions::GetNextOrFirst(refs, Engine::Ref<Engine::GameObject>(kept)).Get(), nullptr);
}

namespace {
class Hittable final : public Engine::Behaviour {};
// The cast asks nothing of a hit type beyond a collider member, so this small struct can stand in
// for a physics hit.
struct FakeHit {
  Engine::Component* collider = nullptr;
};
}  // namespace

TEST_F(EnumerableExtensionsTest, CastToComponentKeepsHitsWhoseObjectHasTheComponent) {
  Engine::GameObject* withIt = Engine::GameObject::Create("with");
  Hittable* hittable = withIt->AddComponent<Hittable>();
  Engine::GameObject* without = Engine::GameObject::Create("without");
  // A transform serves as the collider because the lookup goes through the object that owns it.
  // The first object is hit twice and is expected twice, so results are not merged.
  const std::vector<FakeHit> hits{{withIt->GetTransform()}, {without->GetTransform()}, {withIt->GetTransform()}};
  EXPECT_EQ(EnumerableExtensions::CastToComponent<Hittable>(hits).ToList(),
            (std::vector<Hittable*>{hittable, hittable}));
  EXPECT_EQ(Namespaced::CastToComponent<Hittable>(hits).ToList().size(), 2u);

  // Creating the sequence must not throw; the null collider is noticed when ToList walks it. The
  // temporary vector is gone by then, so the sequence cannot depend on it.
  auto lazy = EnumerableExtensions::CastToComponent<Hittable>(std::vector<FakeHit>{{}});
  EXPECT_THROW(lazy.ToList(), std::invalid_argument) << "a hit must carry a collider";
}
