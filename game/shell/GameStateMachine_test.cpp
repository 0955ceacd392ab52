#include "game/shell/GameStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

using namespace Game::Scripts::Infrastructure::States;

namespace {

std::vector<std::string> events;

struct First final : IState {
  IStateMachine* machine = nullptr;
  bool forward = false;
  Engine::Task<> Enter() override;
  void Exit() override { events.push_back("exit First"); }
};
struct Second final : IPayLoadedState<std::string> {
  void Enter(std::string payload) override { events.push_back("enter Second " + payload); }
  void Exit() override { events.push_back("exit Second"); }
};
struct Failing final : IState {
  Engine::Task<> Enter() override {
    events.push_back("enter Failing");
    throw std::runtime_error("set-up broke");
    co_return;
  }
  void Exit() override {}
};

Engine::Task<> First::Enter() {
  events.push_back("enter First");
  if (forward) machine->Enter<Second, std::string>("from First");
  events.push_back("First's entry returns");
  co_return;
}

}  // namespace

// Entering exits the active state first; a state that enters another from its own entry is
// exited (and the other made active) before its entry returns.
TEST(GameStateMachine, ExitsTheActiveStateBeforeEnteringTheNextEvenFromInsideAnEntry) {
  Engine::Testing::TestWorld world;
  events.clear();
  GameStateMachine machine;
  auto first = std::make_shared<First>();
  first->machine = &machine;
  first->forward = true;
  machine.RegisterState(first);
  machine.RegisterState(std::make_shared<Second>());

  machine.Enter<First>();
  EXPECT_EQ(events, (std::vector<std::string>{"enter First", "exit First", "enter Second from First",
                                              "First's entry returns"}));
  EXPECT_EQ(machine.ActiveState(), machine.GetState<Second>());
  events.clear();
  machine.Enter<Second, std::string>("again");
  EXPECT_EQ(events, (std::vector<std::string>{"exit Second", "enter Second again"}));
}

// A second registration of a class replaces the first; an unregistered class fails with its
// name and leaves the active state as it was; an entry's error is logged, not thrown.
TEST(GameStateMachine, ReplacesARegistrationRefusesAnUnknownStateAndLogsAFailedEntry) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  events.clear();
  GameStateMachine machine;
  machine.RegisterState(std::make_shared<First>());
  auto replacement = std::make_shared<First>();
  machine.RegisterState(replacement);
  EXPECT_EQ(machine.GetState<First>(), replacement.get());
  EXPECT_EQ(machine.GetState<Second>(), nullptr);

  machine.Enter<First>();
  try {
    machine.Enter<Second, std::string>("x");
    ADD_FAILURE() << "an unregistered state was entered";
  } catch (const Engine::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Second"), std::string::npos) << e.what();
  }
  EXPECT_EQ(machine.ActiveState(), replacement.get());

  machine.RegisterState(std::make_shared<Failing>());
  machine.Enter<Failing>();
  EXPECT_TRUE(log.Contains("set-up broke"));
}
