/*
 * Checks the view stack through short scripts that add and remove named probe views and open or
 * close an ad. The stack is then rendered as text, for example "b2* a1", while two helpers check
 * that the views heard what their nodes record and that the links agree in both directions. A
 * table covers fixed situations, separate tests cover ads, limits and throwing, destroyed or null
 * views, and a seeded random run compares the manager with a sorted list. The last test drives
 * OrderedGameObject components, so activation of game objects is exercised as well.
 */
#include "framework/core/OrderedViewsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/OrderedGameObject.h"

using namespace ORBEX;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Notes each callback in the shared list before it may throw, so a failed call still appears
// there, while `shown` changes on success alone.
struct Probe : IOrderedView {
  std::string name;
  std::vector<std::string>* calls;
  bool shown = false;
  bool throws = false;
  Probe(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
  void OnVisibilityChanged(bool visible) override {
    calls->push_back(name + (visible ? "+" : "-"));
    if (throws) throw std::runtime_error("view broke");
    shown = visible;
  }
};

// A view that is a scene component, so the manager can notice it was destroyed.
class ProbeComponent : public Engine::Behaviour, public IOrderedView {
 public:
  int calls = 0;
  void OnVisibilityChanged(bool) override { ++calls; }
};

// Named probe views driven by a small script.
struct Views {
  std::vector<std::string> calls;
  std::map<std::string, std::unique_ptr<Probe>> probes;

  // Creates the probe on first mention, so a script can remove a view that was not added before,
  // and a test can set `throws` ahead of the add.
  Probe* P(const std::string& name) {
    auto& p = probes[name];
    if (!p) p = std::make_unique<Probe>(name, &calls);
    return p.get();
  }
  // "+a:3" adds a with order 3, "-a" removes a, "ad:1" / "ad:0" shows or closes a fullscreen ad.
  void Run(const std::vector<std::string>& ops) {
    for (const std::string& op : ops) {
      if (op.rfind("ad:", 0) == 0) {
        ADS::Core::AdsInterop::SetFullscreenAdVisible(op[3] == '1');
      } else if (op[0] == '+') {
        auto colon = op.find(':');
        // For "+a:3" the colon is at 2, so the name is one character from position 1 and the order
        // is the text from position 3; stoi also takes negative orders such as -9.
        OrderedViewsManager::AddView(P(op.substr(1, colon - 1)), std::stoi(op.substr(colon + 1)));
      } else {
        OrderedViewsManager::RemoveView(P(op.substr(1)));
      }
    }
  }
  // The stack from the top, e.g. "b2* a1": name, order (MIN / MAX for the int limits), and
  // * when the view was last told it is visible.
  std::string Stack() const {
    std::ostringstream out;
    for (auto node = OrderedViewsManager::topNode(); node; node = node->down()) {
      // Stays "?" for a view that is not one of these probes, such as a ProbeComponent.
      std::string name = "?";
      for (const auto& [n, p] : probes)
        if (node->Equals(p.get())) name = n;
      if (out.tellp() > 0) out << " ";
      out << name;
      if (node->order() == INT_MIN) out << "MIN";
      else if (node->order() == INT_MAX) out << "MAX";
      else out << node->order();
      if (node->visible()) out << "*";
    }
    return out.str();
  }
  // Each view was last told what its node records.
  void ExpectViewsMatchNodes() const {
    for (auto node = OrderedViewsManager::topNode(); node; node = node->down())
      for (const auto& [n, p] : probes)
        if (node->Equals(p.get())) {
          EXPECT_EQ(p->shown, node->visible()) << n;
        }
  }
};

// The links agree: down from the top is sorted, up undoes down, the top's high link is the
// lowest node.
void ExpectChainIsSound() {
  auto top = OrderedViewsManager::topNode();
  if (!top) {
    EXPECT_EQ(OrderedViewsManager::lowestNode(), nullptr);
    return;
  }
  EXPECT_EQ(top->up(), nullptr);
  std::shared_ptr<OrderedViewsManager::ViewNode> lowest = top;
  for (auto node = top; node; node = node->down()) {
    // Ends as the last node reached by going down, to be compared with the shortcut that the top
    // holds.
    lowest = node;
    if (auto below = node->down()) {
      EXPECT_GE(node->order(), below->order());
      EXPECT_EQ(below->up(), node);
    }
  }
  EXPECT_EQ(OrderedViewsManager::lowestNode(), lowest);
}

class OrderedViewsTest : public ::testing::Test {
 protected:
  TestWorld world;
  LogCapture log;
  Views v;
};

}  // namespace

// Rows do not see each other's stack, as each gets its own world. In "moving the top down", a at 3
// is removed, b at 2 is shown, and a comes back below it at 1. Order 0 above -2147483648 gives
// -2147483647. In the "very low view" row, "-b" leaves a as top and lowest at once, so c at -9 is
// placed through a's link to itself.
TEST(OrderedViews, OnlyTheTopOrderIsVisible) {
  struct Case {
    const char* what;
    std::vector<std::string> ops;
    const char* stack;
  };
  const std::string lowest = std::to_string(INT_MIN), largest = std::to_string(INT_MAX);
  const Case cases[] = {
      {"the first view with order 0 gets order 1", {"+a:0"}, "a1*"},
      {"order 0 stacks above the top", {"+a:0", "+b:0"}, "b2* a1"},
      {"removing the top shows the next order", {"+a:0", "+b:0", "-b"}, "a1*"},
      {"a lower order stays hidden", {"+a:5", "+b:3"}, "a5* b3"},
      {"a lower order shows once the higher ones are gone", {"+a:5", "+b:3", "+c:4", "-a"}, "c4* b3"},
      {"equal orders are visible together, newest highest", {"+a:5", "+b:5"}, "b5* a5*"},
      {"a higher order hides the group", {"+a:5", "+b:5", "+c:6"}, "c6* b5 a5"},
      {"re-adding with another order moves the view", {"+a:1", "+b:2", "+a:3"}, "a3* b2"},
      {"moving the top down lets the next order show", {"+a:3", "+b:2", "+a:1"}, "b2* a1"},
      {"the lowest int sits below order 0 above it", {"+m:" + lowest, "+x:0"}, "x-2147483647* mMIN"},
      {"the lowest int shows when alone", {"+m:" + lowest, "+x:0", "-x"}, "mMIN*"},
      {"after removing the top a very low view goes to the bottom", {"+a:5", "+b:7", "-b", "+c:-9"}, "a5* c-9"},
      {"the bottom view shows once all above are gone", {"+a:5", "+b:7", "-b", "+c:-9", "-a"}, "c-9*"},
      {"removing an unknown view changes nothing", {"+a:2", "-z"}, "a2*"},
      {"removing the bottom keeps the top", {"+a:5", "+b:3", "-b", "+c:4"}, "a5* c4"},
      {"a fullscreen ad hides every view", {"+a:1", "+b:2", "ad:1"}, "b2 a1"},
      {"views stack during an ad but none shows", {"ad:1", "+a:1", "+b:2"}, "b2 a1"},
      {"the top order shows again after the ad", {"ad:1", "+a:1", "+b:2", "ad:0"}, "b2* a1"},
      {"order 0 at the largest int joins the top instead of wrapping", {"+a:" + largest, "+b:0"}, "bMAX* aMAX*"},
  };
  for (const Case& c : cases) {
    TestWorld world;  // a fresh runtime: empty stack, no ad
    LogCapture log;
    Views v;
    v.Run(c.ops);
    EXPECT_EQ(v.Stack(), c.stack) << c.what;
    v.ExpectViewsMatchNodes();
    ExpectChainIsSound();
  }
}

// The manager reads the ad state when first touched, so it learns of an ad that opened before it
// was listening. The stack has a node, yet IsVisibilityAny() is false until the ad closes.
TEST(OrderedViews, AViewRegisteredDuringAnAdStaysHiddenUntilItCloses) {
  TestWorld world;
  ADS::Core::AdsInterop::SetFullscreenAdVisible(true);  // before the manager is first touched
  Views v;
  v.Run({"+a:1"});
  EXPECT_EQ(v.Stack(), "a1");
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
  v.Run({"ad:0"});
  EXPECT_EQ(v.Stack(), "a1*");
  EXPECT_TRUE(OrderedViewsManager::IsVisibilityAny());
}

// An empty stack gives 1 and a top of 41 gives 42. With b at 2147483646, c's order 0 takes the
// largest int, 2147483647, and the next order then repeats that value rather than overflowing.
TEST_F(OrderedViewsTest, NextOrderIsOneAboveTheTopAndSaturatesAtTheLargestInt) {
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 1);
  v.Run({"+a:41"});
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 42);
  v.Run({"+b:" + std::to_string(INT_MAX - 1)});
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), INT_MAX);
  v.Run({"+c:0"});
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), INT_MAX);
  EXPECT_EQ(v.Stack(), "cMAX* b2147483646 a41");
}

TEST_F(OrderedViewsTest, ReAddingAtTheSameOrderOrAtTheTopCallsNoView) {
  v.Run({"+a:3", "+b:5"});
  v.calls.clear();
  // Takes AddView's early return three times: b keeps 5, b with order 0 already holds the top
  // order, and a keeps 3.
  v.Run({"+b:5", "+b:0", "+a:3"});
  EXPECT_TRUE(v.calls.empty());
  EXPECT_EQ(v.Stack(), "b5* a3");
}

TEST_F(OrderedViewsTest, AViewAddedBelowTheTopIsToldToHideAtOnceAndTheLineIsLogged) {
  v.Run({"+a:5"});
  v.calls.clear();
  v.Run({"+b:3"});
  // b was not shown before, yet it is told to hide, because the manager forces the first message
  // to a view that arrives below the top.
  EXPECT_EQ(v.calls, (std::vector<std::string>{"b-"}));
  EXPECT_TRUE(log.Contains(
      "Ordered Views: You added new View with low order and call hide.\nYour order: 3 < top order: 5 of "));
  EXPECT_TRUE(log.Contains("Probe"));
  v.calls.clear();
  v.Run({"-a"});
  EXPECT_EQ(v.calls, (std::vector<std::string>{"b+"}));  // the removed view hears nothing
}

TEST_F(OrderedViewsTest, AViewThatThrowsIsLoggedAndDroppedAndTheNextOrderTakesTheTop) {
  v.Run({"+a:1", "+b:2"});
  v.P("b")->throws = true;
  v.P("c")->throws = true;
  v.Run({"ad:1"});  // b throws while being hidden: dropped, a stays hidden
  EXPECT_EQ(v.Stack(), "a1");
  // The walk starts at c, drops it and begins again, so a, which the end of the ad has just shown,
  // gets no hide in between.
  v.Run({"ad:0", "+c:9"});  // c throws while being shown: a takes the top
  EXPECT_EQ(v.Stack(), "a1*");
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 2);
  EXPECT_TRUE(log.Contains("Ordered View"));
  ExpectChainIsSound();
}

TEST_F(OrderedViewsTest, ADestroyedViewIsDroppedWithAWarningOnTheNextWalk) {
  auto* gone = Engine::GameObject::Create("gone")->AddComponent<ProbeComponent>();
  v.Run({"+a:1"});
  OrderedViewsManager::AddView(gone, 5);
  EXPECT_EQ(v.Stack(), "?5* a1");
  // ProbeComponent does not unregister itself on destruction, so the node stays until a walk meets
  // it; the Refresh below is that walk, and a then becomes the top.
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  OrderedViewsManager::Refresh();
  EXPECT_EQ(v.Stack(), "a1*");
  EXPECT_TRUE(
      log.Contains("Ordered Views: The view with order 5 was removed from memory before `this.RemoveView()` "
                   "was called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle."));
}

TEST_F(OrderedViewsTest, NullViewsAreLoggedAndIgnored) {
  OrderedViewsManager::AddView(nullptr, 1);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_TRUE(log.Contains("Ordered Views: You trying add is NULL"));
  EXPECT_TRUE(log.Contains("Ordered Views: You trying remove is NULL view"));
  EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
}

// Random adds, moves and removes against a plain sorted list of the same views.
TEST_F(OrderedViewsTest, RandomChangesMatchASortedListModel) {
  // One view as the model sees it; a higher stamp means a later insertion and ranks higher among
  // equal orders.
  struct Entry {
    std::string name;
    int order;
    int stamp;
  };
  std::vector<Entry> model;
  // The fixed seed repeats the same sequence in each run, so a failing step number can be
  // reproduced.
  std::mt19937 rng(7);
  const std::string names[] = {"a", "b", "c", "d", "e", "f"};
  int stamp = 0;
  for (int step = 0; step < 400; ++step) {
    const std::string& name = names[rng() % 6];
    auto it = std::find_if(model.begin(), model.end(), [&](const Entry& e) { return e.name == name; });
    if (rng() % 3 == 0) {
      v.Run({"-" + name});
      if (it != model.end()) model.erase(it);
    } else {
      int order = static_cast<int>(rng() % 5);  // 0 now and then: on top
      v.Run({"+" + name + ":" + std::to_string(order)});
      // Taken before the model changes. With b2 a1, adding a with order 0 gives 2 + 1 = 3, so the
      // expected text becomes "a3* b2".
      int top = model.empty() ? 0 : model.front().order;
      int effective = order != 0 ? order : model.empty() ? 1 : top + 1;
      // Mirrors AddView's early return: a view that stays put must keep its old stamp, or the
      // model would move it above others of its order.
      bool unchanged = it != model.end() && (it->order == effective || (order == 0 && it->order == top));
      if (!unchanged) {
        if (it != model.end()) model.erase(it);
        model.push_back({name, effective, ++stamp});
      }
    }
    std::stable_sort(model.begin(), model.end(), [](const Entry& x, const Entry& y) {
      return x.order != y.order ? x.order > y.order : x.stamp > y.stamp;
    });
    std::string expected;
    for (const Entry& e : model) {
      if (!expected.empty()) expected += " ";
      // No ad is shown in this test, so visibility depends on the order alone and the star marks
      // the entries equal to the first.
      expected += e.name + std::to_string(e.order) + (e.order == model.front().order ? "*" : "");
    }
    // ASSERT ends the test at the first mismatch, since the steps after it would build on a stack
    // that already differs.
    ASSERT_EQ(v.Stack(), expected) << "step " << step;
    v.ExpectViewsMatchNodes();
    ExpectChainIsSound();
  }
}

TEST_F(OrderedViewsTest, AnOrderedGameObjectHiddenByTheManagerStaysRegistered) {
  auto* low = Engine::GameObject::Create("low")->AddComponent<OrderedGameObject>();
  int shown = 0, hidden = 0;
  low->OnShown().Add([&] { ++shown; });
  low->OnHide().Add([&] { ++hidden; });
  low->order = 3;
  // The component registered with order 0 when it was added, before 3 was set, so it has to be
  // switched off and on to register with the new order.
  low->GetGameObject()->SetActive(false);
  low->GetGameObject()->SetActive(true);  // registers with order 3 and is shown
  EXPECT_TRUE(low->GetGameObject()->ActiveSelf());
  // The manager deactivates low with naturalChange off, so its OnDisable does not remove it; that
  // is what lets "-top" bring it back.
  v.Run({"+top:7"});
  EXPECT_FALSE(low->GetGameObject()->ActiveSelf());
  EXPECT_EQ(hidden, 1);
  v.Run({"-top"});
  EXPECT_TRUE(low->GetGameObject()->ActiveSelf());
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(OrderedViewsManager::topNode()->Equals(low));

  auto* high = Engine::GameObject::Create("high")->AddComponent<OrderedGameObject>();  // order 0: on top
  EXPECT_EQ(OrderedViewsManager::topNode()->order(), 4);
  EXPECT_FALSE(low->GetGameObject()->ActiveSelf());
  high->GetGameObject()->SetActive(false);  // other code hides it: unregistered
  EXPECT_TRUE(low->GetGameObject()->ActiveSelf());
  // Destruction unregisters the view, so the stack ends empty without the lost-view warning.
  Engine::Object::DestroyImmediate(low->GetGameObject());
  EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
  EXPECT_FALSE(log.Contains("removed from memory"));
}
