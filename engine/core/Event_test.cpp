/*
 * Exercises events, object references, main-thread posting and random draws, mostly through a
 * short-lived Runtime on the stack. The event tests count handler calls to show which entries
 * survived, while the later ones call Step to reach the point where deferred work happens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct Listener {
  int hits = 0;
  void OnHit(int n) { hits += n; }
  void OnOther(int n) { hits -= n; }
};

// Shared by the whole process, so the test zeroes it before each raise it measures.
int freeHits = 0;
void FreeHandler(int n) { freeHits += n; }

}  // namespace

TEST(Event, HandlersHaveIdentityAndDuplicatesAreIgnored) {
  Event<int> e;
  Listener a, b;
  e.Add({&a, &Listener::OnHit});
  e.Add({&a, &Listener::OnHit});  // the same object and method: ignored
  e.Add({&a, &Listener::OnOther});
  e.Add({&b, &Listener::OnHit});
  e.Add(&FreeHandler);
  e.Add(&FreeHandler);
  auto lambda = e.Add([&](int) { ++freeHits; });
  e.Add([&](int) { ++freeHits; });  // another lambda: another identity
  // Eight adds leave six entries: two methods of a, one of b, FreeHandler once, and two lambdas.
  EXPECT_EQ(e.Count(), 6u);
  freeHits = 0;
  e.Invoke(2);
  EXPECT_EQ(a.hits, 0);  // +2 -2
  EXPECT_EQ(b.hits, 2);
  // FreeHandler adds the argument 2 and each of the two lambdas adds 1.
  EXPECT_EQ(freeHits, 4);
  e.Remove({&a, &Listener::OnOther});
  e.Remove(lambda);
  e.Remove(&FreeHandler);
  e.RemoveTarget(&b);
  freeHits = 0;
  e.Invoke(1);
  // Only a's OnHit and the unnamed second lambda are left, so b keeps its 2 from the first raise.
  EXPECT_EQ(a.hits, 1);
  EXPECT_EQ(b.hits, 2);
  EXPECT_EQ(freeHits, 1);
}

TEST(Event, RemovalDuringARaiseSkipsTheRemovedAndAddedHandlersWaitForTheNextRaise) {
  Event<> e;
  std::vector<std::string> calls;
  Delegate<void()> second = [&] { calls.push_back("second"); };
  Delegate<void()> third = [&] { calls.push_back("third"); };
  e.Add([&] {
    calls.push_back("first");
    // During the raise this only marks the entry dead. The vector keeps its length, so the loop's
    // indices still fit and third is reached.
    e.Remove(second);
    e.Add([&] { calls.push_back("late"); });
  });
  e.Add(second);
  e.Add(third);
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  e.Invoke();
  // The first handler adds another "late" lambda in this raise too, but it lies past the count
  // taken at the start, so "late" appears once.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(Event, AThrowingHandlerIsLoggedAndTheRestStillRun) {
  Runtime runtime;
  Event<> e;
  int after = 0;
  std::vector<std::string> logged;
  Log::SetEcho(false);
  Log::MessageReceived().Add([&](const std::string& t, const std::string&, LogType type) {
    if (type == LogType::Exception) logged.push_back(t);
  });
  e.Add([] { throw std::runtime_error("handler broke"); });
  e.Add([&] { ++after; });
  e.Invoke();
  // Restored before the checks, because a failing ASSERT_EQ returns from the test at once.
  Log::SetEcho(true);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "runtime_error: handler broke");
}

TEST(Ref, ReadsEmptyOnceItsObjectIsDestroyedAndWorksThroughInterfaces) {
  struct IDoor {
    virtual ~IDoor() = default;
    virtual int Open() = 0;
  };
  struct Door : Behaviour, IDoor {
    int Open() override { return 7; }
  };
  Runtime runtime;
  Door* door = GameObject::Create("door")->AddComponent<Door>();
  Ref<Door> byType(door);
  // IDoor is unrelated to Object, so this reference has to notice the door's destruction through
  // an interface pointer.
  Ref<IDoor> byInterface(static_cast<IDoor*>(door));
  Ref<GameObject> owner(door->GetGameObject());
  EXPECT_EQ(byInterface->Open(), 7);
  Object::Destroy(door->GetGameObject());
  EXPECT_TRUE(byType);  // alive until the frame ends
  runtime.Step();
  EXPECT_FALSE(byType);
  EXPECT_FALSE(byInterface);
  EXPECT_FALSE(owner);
  EXPECT_TRUE(byType.IsStale());
  // Stale means that an object was once set and is now gone; a reference that never had one is
  // merely empty.
  EXPECT_FALSE(Ref<Door>().IsStale());
}

TEST(Runtime, WorkPostedFromAWorkerRunsOnTheMainThreadAtTheNextFrame) {
  Runtime runtime;
  std::atomic<bool> posted{false};
  bool ranOnMain = false;
  std::thread worker([&] {
    runtime.PostToMainThread([&] { ranOnMain = runtime.IsMainThread(); });
    posted = true;
  });
  worker.join();
  // The join has ended the worker, so reading the plain bool is no race, and false shows that
  // posting alone runs nothing.
  EXPECT_FALSE(ranOnMain);
  runtime.Step();
  EXPECT_TRUE(ranOnMain);
}

TEST(Random, SeededDrawsRepeatAndBoundsHold) {
  std::vector<int> first, second;
  // Both rounds make the same calls in the same order from seed 42. The float draws matter too, as
  // an extra or missing draw could shift the integers that follow.
  for (int round = 0; round < 2; ++round) {
    Runtime runtime(RuntimeOptions{.seed = 42});
    auto& out = round == 0 ? first : second;
    for (int i = 0; i < 200; ++i) {
      int v = Random::Range(3, 6);
      EXPECT_GE(v, 3);
      EXPECT_LT(v, 6);
      float f = Random::Range(-1.0f, 1.0f);
      EXPECT_GE(f, -1.0f);
      EXPECT_LE(f, 1.0f);
      out.push_back(v);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
  }
  EXPECT_EQ(first, second);
  std::string a = Guid::NewGuid(), b = Guid::NewGuid();
  EXPECT_TRUE(Guid::IsValid(a));
  EXPECT_NE(a, b);
  // In the 8-4-4-4-12 text form, index 14 is the version digit and index 19 the variant digit.
  EXPECT_EQ(a[14], '4');
  EXPECT_TRUE(a[19] == '8' || a[19] == '9' || a[19] == 'a' || a[19] == 'b');
}
