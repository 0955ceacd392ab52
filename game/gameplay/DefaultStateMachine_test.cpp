/*
 * Checks the order in which the machine calls Enter and Exit. The stub states append a line per
 * call to one shared list, and the tests compare that list with the full expected sequence, so an
 * extra or misplaced call fails too. The fixture registers three states and empties the list
 * first.
 */
#include "game/gameplay/DefaultStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Scripts::Gameplay::Common::StateMachine {
namespace {

std::vector<std::string> calls;

// Each N makes a distinct type, and so its own entry in a machine that looks states up by type.
template <int N>
class Plain final : public IStateDefault {
 public:
  void Enter() override { calls.push_back("enter " + std::to_string(N)); }
  void Exit() override { calls.push_back("exit " + std::to_string(N)); }
};

class WithPayload final : public IPaylodedState<std::string> {
 public:
  void Enter(std::string payload) override { calls.push_back("enter " + payload); }
  void Exit() override { calls.push_back("exit payload"); }
};

class DefaultStateMachineTest : public ::testing::Test {
 protected:
  DefaultStateMachineTest() {
    // The list outlives each fixture, so lines from an earlier test would otherwise remain in it.
    calls.clear();
    machine.AddState(std::make_shared<Plain<1>>());
    machine.AddState(std::make_shared<Plain<2>>());
    machine.AddState(std::make_shared<WithPayload>());
  }
  DefaultStateMachine machine;
};

TEST_F(DefaultStateMachineTest, SwitchingLeavesTheCurrentStateBeforeEnteringTheNext) {
  machine.SwitchToState<Plain<1>>();
  machine.SwitchToState<Plain<2>>();
  machine.SwitchToState<WithPayload>(std::string("level"));
  machine.SwitchToState<Plain<1>>();
  EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "exit 1", "enter 2", "exit 2", "enter level", "exit payload",
                                             "enter 1"}));
  EXPECT_TRUE(machine.IsIn<Plain<1>>());
}

TEST_F(DefaultStateMachineTest, TheCurrentStateIsReenteredWithoutLeavingAndExitingKeepsItCurrent) {
  machine.SwitchToState<Plain<1>>();
  machine.SwitchToState<Plain<1>>();
  // Changing to the current state only returns it, so this line adds nothing to the list.
  EXPECT_EQ(machine.ChangeState<Plain<1>>(), machine.GetState<Plain<1>>());
  machine.ExitCurrentState();
  EXPECT_TRUE(machine.IsIn<Plain<1>>());
  machine.SwitchToState<Plain<2>>();
  // The first "exit 1" comes from ExitCurrentState and the second from the switch, because the
  // exited state was still current.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "enter 1", "exit 1", "exit 1", "enter 2"}));
}

TEST_F(DefaultStateMachineTest, AStateTheMachineWasNotGivenIsAnError) {
  DefaultStateMachine empty;
  EXPECT_THROW(empty.SwitchToState<Plain<1>>(), std::logic_error);
  // The lookup throws before the current state is assigned, so a failed switch leaves it as it
  // was.
  EXPECT_EQ(empty.CurrentState(), nullptr);
}

}  // namespace
}  // namespace Game::Scripts::Gameplay::Common::StateMachine
