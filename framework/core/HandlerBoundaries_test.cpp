// Every place where the framework runs handlers it does not own catches whatever they throw,
// std::exception or not, logs it naming the boundary, and goes on with the next handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/StartupHooks.h"

using namespace ORBEX;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

using Handler = std::function<void()>;

// The process-wide registries keep their entries: they call through these for the current case.
Handler& RegisteredFirst() {
  static Handler first;
  return first;
}
Handler& RegisteredSecond() {
  static Handler second;
  return second;
}
// An empty slot is skipped. The test empties both slots after each case, because the registered
// entries live on while the handlers they held refer to locals of that case.
void CallRegistered(Handler& slot) {
  if (slot) slot();
}

// One place that runs foreign handlers, adapted to a common two-handler shape so that a single
// test body can check them all.
struct Boundary {
  const char* name;
  const char* logged;  // what the logged entry names
  // Runs the boundary over two handlers in this order; the first throws.
  std::function<void(TestWorld&, Handler first, Handler second)> run;
};

// Each row must make sure that `first` runs before `second`, by order of adding, by priority or by
// round; otherwise the case would not show that the boundary goes on after a throw.
const Boundary kBoundaries[] = {
    {"NextFrameCall", "NextFrameCall",
     [](TestWorld& world, Handler first, Handler second) {
       NextFrameCall::Add(NextFrameCall::Action(first));
       NextFrameCall::Add(NextFrameCall::Action(second));
       world.runtime().RunFrames(3);  // a second and third frame must not run them again
     }},
    {"SafeEvent::Invoke", "SafeEvent",
     [](TestWorld&, Handler first, Handler second) {
       SafeEvent<void()> event;
       event += SafeEvent<void()>::Handler(first);
       event += SafeEvent<void()>::Handler(second);
       event.Invoke();
     }},
    {"SafeEvent::InvokeAndClear", "SafeEvent",
     [](TestWorld&, Handler first, Handler second) {
       SafeEvent<void()> event;
       event += SafeEvent<void()>::Handler(first);
       event += SafeEvent<void()>::Handler(second);
       event.InvokeAndClear();
     }},
    {"CoroutineHandler repeating callback", "CoroutineHandler",
     [](TestWorld& world, Handler first, Handler second) {
       // One handler a round: the round after the throw must still come.
       auto eachRound = [&, round = 0]() mutable {
         // The count lives in the closure itself. Rounds after the second do nothing, so a
         // callback that keeps repeating still leaves both handlers at one run each.
         if (++round == 1) first();
         else if (round == 2) second();
       };
       CoroutineHandler::Start(Instructions::Seconds(0), eachRound, false, true);
       world.runtime().RunFrames(4);
     }},
    {"StartupHooks", "start-up hook Boundary first",
     [](TestWorld&, Handler first, Handler second) {
       // The static makes the registration happen once per process, although this row runs once
       // for each thrown value. Registering on every run would leave two entries for `first` in
       // the second case, and its run count would be 2 instead of 1.
       static const bool registered = StartupHooks::Register(StartupPhase::BeforeSceneLoad, "Boundary first",
                                                             [] { CallRegistered(RegisteredFirst()); }) &&
                                      StartupHooks::Register(StartupPhase::BeforeSceneLoad, "Boundary second",
                                                             [] { CallRegistered(RegisteredSecond()); });
       (void)registered;
       // The slots must be filled before Run, since the registered lambdas look them up only when
       // they are called.
       RegisteredFirst() = first;
       RegisteredSecond() = second;
       StartupHooks::Run(StartupPhase::BeforeSceneLoad);
     }},
    {"HiddenMenuExtensions", "Target: Boundaries.first",
     [](TestWorld&, Handler first, Handler second) {
       // Collect puts the higher priority first, so 1000 runs before 999. The owner and name given
       // here form the "Boundaries.first" that the log entry is searched for.
       static const bool registered = HiddenMenuExtensions::AddOnClosed("Boundaries", "first", 1000,
                                                                        [] { CallRegistered(RegisteredFirst()); }) &&
                                      HiddenMenuExtensions::AddOnClosed("Boundaries", "second", 999,
                                                                        [] { CallRegistered(RegisteredSecond()); });
       (void)registered;
       RegisteredFirst() = first;
       RegisteredSecond() = second;
       HiddenMenuExtensions::CallOnClosed();
     }},
    {"DoSmoothInstruction completions", "DoSmoothInstruction",
     [](TestWorld& world, Handler first, Handler second) {
       auto instruction = DoSmoothInstruction::Make(0.0f, 1.0f, 0.0f, [](float) {});
       // Both completions hang on the same instruction, so a throw from one must not cost the
       // other its call.
       instruction->OnComplete(first).OnComplete(second);
       CoroutineHandler::Start(DoSmoothInstruction::Run(instruction));
       world.runtime().RunFrames(2);
     }},
};

// A value to throw and the text by which it must be recognisable in the log.
struct Thrown {
  const char* name;
  Handler raise;
  const char* logged;  // what the entry says of the value
};

// None of these derives from std::exception, so a boundary that caught only that type would let
// them all through. The int is expected to be logged by its type name, the two strings by their
// text.
const Thrown kThrown[] = {
    {"int", [] { throw 42; }, "int"},
    {"std::string", [] { throw std::string("lost the thread"); }, "lost the thread"},
    {"C string", [] { throw "no route"; }, "no route"},
};

}  // namespace

TEST(HandlerBoundaries, AHandlerThrowingAnyValueIsLoggedAndTheNextHandlerRunsOnce) {
  for (const Boundary& boundary : kBoundaries) {
    for (const Thrown& thrown : kThrown) {
      // Names the current pair in any failure message, as all pairs share the same assertions.
      SCOPED_TRACE(std::string(boundary.name) + ", throwing a " + thrown.name);
      TestWorld world;
      LogCapture quiet;
      std::vector<std::string> exceptions;  // text and stack: some boundaries put the caught value in the stack
      auto record = Engine::Log::MessageReceived().Add(
          [&](const std::string& text, const std::string& stack, Engine::LogType type) {
            // Entries of other log types are ignored, so a boundary that logs the failure as a
            // plain error does not pass.
            if (type == Engine::LogType::Exception) exceptions.push_back(text + "\n" + stack);
          });
      int firstRuns = 0, secondRuns = 0;
      // Catching an escaped throw here turns it into a failed expectation, so the clean-up below
      // still happens and the remaining pairs still run.
      bool escaped = false;
      try {
        boundary.run(
            world,
            [&] {
              // Counted before the throw, because nothing after raise() is reached.
              ++firstRuns;
              thrown.raise();
            },
            [&] { ++secondRuns; });
      } catch (...) {
        escaped = true;
      }
      // The listener holds `exceptions` by reference, so it has to go before that vector leaves
      // scope.
      Engine::Log::MessageReceived().Remove(record);
      RegisteredFirst() = nullptr;
      RegisteredSecond() = nullptr;
      EXPECT_FALSE(escaped) << "the throw left the boundary";
      EXPECT_EQ(firstRuns, 1);
      EXPECT_EQ(secondRuns, 1);
      bool named = false;
      // The boundary and the thrown value must appear in the same entry, for example "SafeEvent"
      // together with "no route"; two separate entries naming one each are not enough.
      for (const std::string& entry : exceptions)
        named |= entry.find(boundary.logged) != std::string::npos && entry.find(thrown.logged) != std::string::npos;
      EXPECT_TRUE(named) << "no exception entry naming " << boundary.logged << " and " << thrown.logged;
    }
  }
}
