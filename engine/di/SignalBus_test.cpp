/*
 * Tests the signal bus with handlers that append to a journal, so that delivery order, duplicates
 * and removals show in its contents. The fixture's bus has only InventoryChanged declared; tests
 * that need TimerCompleted declare it themselves or rely on its absence.
 */
#include "engine/di/SignalBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"

using namespace Engine;

namespace {

struct InventoryChanged {
  int itemId;
  int newValue;
};
struct TimerCompleted {
  std::string timerName;
};

struct Listener {
  // A pointer, so that several listeners write to one journal and their order can be compared.
  std::vector<std::string>* journal;
  std::string name;
  void OnInventory(const InventoryChanged& s) { journal->push_back(name + ":" + std::to_string(s.itemId)); }
};

class SignalBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    bus.DeclareSignal<InventoryChanged>();
  }
  void TearDown() override { Log::SetEcho(true); }
  Runtime runtime;
  SignalBus bus;
  std::vector<std::string> journal;
};

TEST_F(SignalBusTest, FiresSynchronouslyInSubscriptionOrderWithHandlerIdentity) {
  Listener first{&journal, "first"}, second{&journal, "second"};
  bus.Subscribe<InventoryChanged>({&first, &Listener::OnInventory});
  bus.Subscribe<InventoryChanged>({&second, &Listener::OnInventory});
  // Were the repeat accepted, "first:7" would appear twice below.
  bus.Subscribe<InventoryChanged>({&first, &Listener::OnInventory});  // already there
  // A lambda has no object and method to name again, so the returned handler is kept for
  // Unsubscribe.
  auto lambda = bus.Subscribe<InventoryChanged>([&](const InventoryChanged& s) { journal.push_back("lambda"); });

  bus.Fire(InventoryChanged{7, 1});
  EXPECT_EQ(journal, (std::vector<std::string>{"first:7", "second:7", "lambda"}));

  journal.clear();
  bus.Unsubscribe<InventoryChanged>({&first, &Listener::OnInventory});
  bus.Unsubscribe<InventoryChanged>(lambda);
  bus.Fire(InventoryChanged{8, 1});
  EXPECT_EQ(journal, (std::vector<std::string>{"second:8"}));
}

TEST_F(SignalBusTest, DeclarationRules) {
  bus.DeclareSignal<TimerCompleted>();
  EXPECT_NO_THROW(bus.Fire(TimerCompleted{"AdBreak"}));  // nobody listens yet

  // Declarations belong to one bus: TimerCompleted is declared on the fixture's bus but not on
  // this one.
  SignalBus fresh;
  try {
    fresh.Fire(TimerCompleted{"AdBreak"});
    // Reached only if Fire did not throw; FAIL then ends the test with an error.
    FAIL() << "an undeclared signal must not fire";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "SignalBus: signal (anonymous namespace)::TimerCompleted is not declared");
  }
  EXPECT_THROW(fresh.Subscribe<TimerCompleted>([](const TimerCompleted&) {}), Exception);
}

TEST_F(SignalBusTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> logged;
  Log::MessageReceived().Add(
      [&](const std::string& text, const std::string&, LogType type) { logged.push_back(text); });
  // Subscribed first, so "after" can be journalled only if delivery continues past the exception.
  bus.Subscribe<InventoryChanged>([](const InventoryChanged&) { throw std::runtime_error("bad item"); });
  bus.Subscribe<InventoryChanged>([&](const InventoryChanged&) { journal.push_back("after"); });
  bus.Fire(InventoryChanged{1, 2});
  EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
  EXPECT_FALSE(logged.empty());
}

TEST_F(SignalBusTest, InstalledBusIsSharedThroughTheContainer) {
  DiContainer container;
  SignalBus::InstallInto(container);
  // The container is not built here, so Resolve itself makes the bus. Declaring, subscribing and
  // firing through three separate calls works only if they return the same object.
  container.Resolve<SignalBus>()->DeclareSignal<TimerCompleted>();
  std::string got;
  container.Resolve<SignalBus>()->Subscribe<TimerCompleted>([&](const TimerCompleted& s) { got = s.timerName; });
  container.Resolve<SignalBus>()->Fire(TimerCompleted{"RateMe"});
  EXPECT_EQ(got, "RateMe");
}

}  // namespace
