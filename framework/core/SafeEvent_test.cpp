/*
 * Checks that a handler is held once, that a throwing handler is dropped, how a raise treats
 * handlers added or removed meanwhile, and what InvokeAndClear leaves behind. Handlers built by
 * the fixture append a name to its calls, so the order of a raise can be compared as a list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/TestWorld.h"
#include "framework/core/SafeEvent.h"

using namespace ORBEX;
using Engine::Testing::LogCapture;

namespace {

struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
};

class SafeEventTest : public ::testing::Test {
 public:
  Engine::Runtime runtime;
  std::vector<std::string> calls;
  SafeEvent<void()> event;
  SafeEvent<void()>::Handler Named(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
};

}  // namespace

TEST_F(SafeEventTest, AHandlerIsHeldOnceAndRemovedOnce) {
  Counter c;
  event += {&c, &Counter::Hit};
  // Object and method pointer give the handler its identity, so two built apart compare equal.
  event += {&c, &Counter::Hit};
  event += SafeEvent<void()>::Handler{};  // none: unchanged
  EXPECT_EQ(event.Count(), 1);
  event.Invoke();
  EXPECT_EQ(c.calls, 1);
  event -= {&c, &Counter::Hit};
  EXPECT_FALSE(event);
}

TEST_F(SafeEventTest, AThrowingHandlerIsLoggedOnceAndDroppedWhileTheOthersRun) {
  LogCapture log;
  event += Named("A");
  event += [this] {
    calls.push_back("B");
    throw std::invalid_argument("bad state");
  };
  event += Named("C");
  event.Invoke();
  event.Invoke();
  // B records its name before throwing, so it appears in the first raise only; the single log line
  // shows it was not called again.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "A", "C"}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "SafeEvent invalid_argument - bad state");
  EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Exception);
}

TEST_F(SafeEventTest, HandlersAddedOrRemovedDuringARaise) {
  struct Row {
    const char* what;
    std::function<void(SafeEventTest&)> setUp;
    std::vector<std::string> firstRaise;
  };
  std::vector<Row> rows = {
      {"added by a middle handler runs in the same raise",
       [](SafeEventTest& t) {
         // B follows when A runs, so the walk goes on to index 1 and then to late at index 2.
         t.event += [&t] {
           t.calls.push_back("A");
           t.event += t.Named("late");
         };
         t.event += t.Named("B");
       },
       {"A", "B", "late"}},
      {"added by the last handler waits for the next raise",
       [](SafeEventTest& t) {
         t.event += t.Named("A");
         t.event += [&t] {
           t.calls.push_back("B");
           t.event += t.Named("late");
         };
       },
       {"A", "B"}},
      {"a handler removing the one after it: the walk goes on past it",
       [](SafeEventTest& t) {
         // Captured as a copy, so the removal finds an equal entry. That entry is only marked dead
         // during the walk, which keeps C at index 2.
         auto b = t.Named("B");
         t.event += [&t, b] {
           t.calls.push_back("A");
           t.event -= b;
         };
         t.event += b;
         t.event += t.Named("C");
       },
       {"A", "C"}},
  };
  for (auto& row : rows) {
    calls.clear();
    // The rows share one event, and a leftover late would run in the next row.
    event.Clear();
    row.setUp(*this);
    event.Invoke();
    EXPECT_EQ(calls, row.firstRaise) << row.what;
  }
}

TEST_F(SafeEventTest, InvokeAndClearCallsEachOnceAndKeepsOnlyHandlersAddedMeanwhile) {
  event += [this] {
    calls.push_back("A");
    // C lands in the list already emptied by the swap, so the Invoke below finds only C.
    event += Named("C");
  };
  event += Named("B");
  event.InvokeAndClear();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}
