/*
 * Checks when routines resume, how they nest, and what ends them, by stepping a virtual clock and
 * comparing frame numbers, tick counts and log text. Routine bodies are coroutine lambdas that
 * write into locals of the test, so those locals and the closures have to outlive the last resume.
 * Routines start either persistently or on a Host component, the runtime is stepped, and the
 * recorded values are then compared. The fixture builds a new runtime for each test, which keeps
 * frame numbers predictable: the first step is frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// Frame delta 0.02 s and fixed step 0.02 s: one fixed step a frame.
class RoutineTest : public ::testing::Test {
 protected:
  Runtime runtime{RuntimeOptions{.frameDelta = 0.02f, .fixedDelta = 0.02f}};
  std::vector<std::string> journal;
  // Stamps an entry with the current frame, such as "inner done@3", so one comparison covers both
  // order and timing.
  void Mark(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

class Host : public Behaviour {};

}  // namespace

TEST_F(RoutineTest, EachWaitResumesInTheFrameItShould) {
  // Each routine starts between two frames, after frame `base`.
  struct Row {
    // Shown when the row fails, since the rows share one expectation.
    const char* name;
    std::function<WaitAwaiter()> wait;
    // Counted from the frame after which the routine started. With 0.02 s frames, a 0.1 s wait
    // takes 5 of them.
    std::uint64_t framesLater;
  };
  std::vector<Row> rows = {
      {"next frame", [] { return Wait::NextFrame(); }, 1},
      {"0.1 scaled seconds", [] { return Wait::Seconds(0.1f); }, 5},
      {"0.1 real seconds", [] { return Wait::RealSeconds(0.1f); }, 5},
      {"end of frame", [] { return Wait::EndOfFrame(); }, 1},
      {"fixed step", [] { return Wait::FixedStep(); }, 1},
  };
  // Captures nothing: the wait factory is copied into the coroutine frame as a parameter, while
  // `out` refers to the caller's variable and relies on it living until the resume.
  auto routine = [](std::function<WaitAwaiter()> wait, std::uint64_t& out) -> Routine {
    co_await wait();
    out = Time::FrameCount();
  };
  for (const auto& row : rows) {
    runtime.Step();
    std::uint64_t base = Time::FrameCount(), resumed = 0;
    StartPersistentRoutine(routine(row.wait, resumed));
    // Eight frames outlast the longest wait in the table, 5, so the routine has finished before
    // `resumed` goes out of scope.
    runtime.RunFrames(8);
    EXPECT_EQ(resumed, base + row.framesLater) << row.name;
  }
}

TEST_F(RoutineTest, UntilAndWhileCheckEveryFrameAndCustomWaitsAsk) {
  int counter = 0;
  std::uint64_t untilFrame = 0, whileFrame = 0, customFrame = 0;
  struct Countdown : CustomWait {
    int left = 3;
    // Counts its own calls: the answers are true at 2, true at 1 and false at 0. Asked once a
    // frame, it therefore ends the wait in frame 3.
    bool KeepWaiting() override { return --left > 0; }
  } countdown;
  // The closure is a named local because a coroutine lambda reads its captures through the closure
  // object, which must still exist when the routine resumes.
  auto untilRoutine = [&]() -> Routine {
    co_await Wait::Until([&] { return counter >= 4; });
    untilFrame = Time::FrameCount();
  };
  auto whileRoutine = [&]() -> Routine {
    co_await Wait::While([&] { return counter < 2; });
    whileFrame = Time::FrameCount();
  };
  auto customRoutine = [&]() -> Routine {
    co_await countdown;
    customFrame = Time::FrameCount();
  };
  // The Input stage runs before routines resume in the same frame, so in frame n the conditions
  // already see counter == n. That gives frame 2 for the While and frame 4 for the Until.
  int stage = runtime.AddStageHandler(FrameStage::Input, [&] { ++counter; });
  StartPersistentRoutine(untilRoutine());
  StartPersistentRoutine(whileRoutine());
  StartPersistentRoutine(customRoutine());
  runtime.RunFrames(6);
  runtime.RemoveStageHandler(stage);
  EXPECT_EQ(whileFrame, 2u);
  EXPECT_EQ(untilFrame, 4u);
  EXPECT_EQ(customFrame, 3u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  bool scaled = false, real = false;
  auto a = [&]() -> Routine {
    co_await Wait::Seconds(0.05f);
    scaled = true;
  };
  auto b = [&]() -> Routine {
    co_await Wait::RealSeconds(0.05f);
    real = true;
  };
  Time::SetTimeScale(0);
  StartPersistentRoutine(a());
  StartPersistentRoutine(b());
  // RunFor measures unscaled time, so it ends after 50 frames even though scaled time stands
  // still.
  runtime.RunFor(1.0f);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // Five frames bring 0.1 scaled seconds, more than the 0.05 still owed to the first routine.
  runtime.RunFor(0.1f);
  EXPECT_TRUE(scaled);
}

// Started after frame 1, the inner routine waits through frames 2 and 3. The outer one goes on
// within frame 3, and the second inner routine has no wait, so it adds no frame either.
TEST_F(RoutineTest, NestedRoutinesResumeTheParentWhenTheyFinish) {
  auto inner = [this](int n) -> Routine {
    for (int i = 0; i < n; ++i) co_await Wait::NextFrame();
    Mark("inner done");
  };
  auto outer = [&]() -> Routine {
    Mark("outer start");
    co_await inner(2);
    Mark("outer after inner");
    co_await inner(0);  // finishes at once: no frame passes
    Mark("outer after instant inner");
  };
  runtime.Step();
  StartPersistentRoutine(outer());
  runtime.RunFrames(4);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer start@1", "inner done@3", "outer after inner@3", "inner done@3",
                                               "outer after instant inner@3"}));
}

TEST_F(RoutineTest, StoppingARoutineStopsTheNestedRoutinesItAwaitsButNotAnAwaitedHandle) {
  int deepestTicks = 0, otherTicks = 0;
  bool innerResumed = false, outerResumed = false;
  auto ticking = [](int& ticks) -> Routine {
    for (;;) {
      ++ticks;
      co_await Wait::NextFrame();
    }
  };
  RoutineHandle other = StartPersistentRoutine(ticking(otherTicks));
  auto inner = [&]() -> Routine {
    co_await ticking(deepestTicks);
    innerResumed = true;
  };
  auto outer = [&]() -> Routine {
    // Holds the outer routine here until `other` ends, which lets the test choose when the nested
    // chain begins.
    co_await other;
    co_await inner();
    outerResumed = true;
  };
  auto waitsOnHandle = [&]() -> Routine { co_await other; };
  RoutineHandle outerHandle = StartPersistentRoutine(outer());
  RoutineHandle handleWaiter = StartPersistentRoutine(waitsOnHandle());
  runtime.RunFrames(2);
  StopPersistentRoutine(handleWaiter);  // waits on a handle: the routine it watches is not its own
  EXPECT_TRUE(other.IsRunning());
  StopPersistentRoutine(other);  // the outer routine goes on into its nested ones
  runtime.RunFrames(2);
  ASSERT_GT(deepestTicks, 0);
  StopPersistentRoutine(outerHandle);
  // The innermost routine increments this on every resume, so an unchanged count after three more
  // frames shows that the stop reached two levels down.
  const int ticksAtStop = deepestTicks;
  runtime.RunFrames(3);
  EXPECT_EQ(deepestTicks, ticksAtStop);
  EXPECT_FALSE(innerResumed);
  EXPECT_FALSE(outerResumed);
  // Zero covers the nested routines too, so none of them stays registered after its outer one was
  // stopped.
  EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ANestedRoutineThatStopsItsOuterOneEndsItsStepWithTheOuterFrameAlive) {
  struct Alive {
    bool* alive;
    // Runs when the outer coroutine frame that holds the guard is destroyed, which makes the
    // lifetime of that frame visible to the test.
    ~Alive() { *alive = false; }
  };
  bool outerFrameAlive = false, aliveAfterStop = false, innerResumed = false, outerResumed = false;
  RoutineHandle outerHandle;
  auto inner = [&]() -> Routine {
    // This wait is needed: a routine runs at once up to its first wait, and before that
    // StartPersistentRoutine has not yet returned the value for outerHandle.
    co_await Wait::NextFrame();
    StopPersistentRoutine(outerHandle);
    // Read within the same step as the stop, while the outer frame still has to exist because the
    // inner routine is running beneath it.
    aliveAfterStop = outerFrameAlive;
    co_await Wait::NextFrame();
    innerResumed = true;
  };
  auto outer = [&]() -> Routine {
    outerFrameAlive = true;
    Alive guard{&outerFrameAlive};
    co_await inner();
    outerResumed = true;
  };
  outerHandle = StartPersistentRoutine(outer());
  runtime.RunFrames(3);
  EXPECT_TRUE(aliveAfterStop);
  EXPECT_FALSE(outerFrameAlive);  // freed once the step ended
  EXPECT_FALSE(innerResumed);
  EXPECT_FALSE(outerResumed);
  EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirHostButNotWithADisabledBehaviour) {
  struct Row {
    const char* what;
    std::function<void(Host*)> act;
    bool keepsRunning;
  };
  std::vector<Row> rows = {
      {"behaviour disabled", [](Host* h) { h->SetEnabled(false); }, true},
      {"object deactivated", [](Host* h) { h->GetGameObject()->SetActive(false); }, false},
      {"object destroyed", [](Host* h) { Object::Destroy(h->GetGameObject()); }, false},
      {"StopAllRoutines", [](Host* h) { h->StopAllRoutines(); }, false},
  };
  for (const auto& row : rows) {
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    Ref<GameObject> hostObject(host->GetGameObject());
    int ticks = 0;
    auto loop = [&]() -> Routine {
      while (true) {
        ++ticks;
        co_await Wait::NextFrame();
      }
    };
    RoutineHandle handle = host->StartRoutine(loop());
    runtime.RunFrames(2);
    row.act(host);
    // Lets a queued destroy take effect at the end of a frame. A tick during that frame is
    // allowed, so the baseline is taken only afterwards.
    runtime.RunFrames(1);
    int before = ticks;
    runtime.RunFrames(3);
    EXPECT_EQ(ticks > before, row.keepsRunning) << row.what;
    EXPECT_EQ(handle.IsRunning(), row.keepsRunning) << row.what;
    // Ends the routine that survived the disabled row before `ticks` and the closure leave scope.
    // The reference is empty when the row already destroyed the object.
    if (hostObject) Object::DestroyImmediate(hostObject.Get());
  }
}

TEST_F(RoutineTest, StoppingByHandleEndsItAndANoneHandleIsANoOp) {
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  bool reached = false;
  auto r = [&]() -> Routine {
    co_await Wait::Seconds(1);
    reached = true;
  };
  RoutineHandle handle = host->StartRoutine(r());
  EXPECT_TRUE(handle.IsRunning());
  host->StopRoutine(handle);
  host->StopRoutine(handle);           // already stopped
  host->StopRoutine(RoutineHandle{});  // none
  // Runs past the 1 s wait, so a routine that was still alive would have set `reached`.
  runtime.RunFor(2);
  EXPECT_FALSE(reached);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
  std::vector<std::string> logged;
  Log::SetEcho(false);
  Log::MessageReceived().Add([&](const std::string& t, const std::string&, LogType) { logged.push_back(t); });
  int survivor = 0;
  auto bad = []() -> Routine {
    co_await Wait::NextFrame();
    throw Engine::Exception("broken routine");
  };
  auto good = [&]() -> Routine {
    for (;;) {
      ++survivor;
      co_await Wait::NextFrame();
    }
  };
  StartPersistentRoutine(bad());
  StartPersistentRoutine(good());
  runtime.RunFrames(3);
  Log::SetEcho(true);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "Exception: broken routine");
  // One tick at the start plus one in each of three frames. A lower count would mean the exception
  // had disturbed the other routine.
  EXPECT_EQ(survivor, 4);
}

// The thrown values do not derive from std::exception, so there is no what() to log; the expected
// text names the type, and for a string its content as well.
TEST_F(RoutineTest, AThrowOfAnyValueEndsOnlyItsRoutineAndNamesWhatThrew) {
  struct Row {
    const char* name;
    std::function<Routine()> broken;
    const char* logged;
  };
  const Row rows[] = {
      {"an int from a wait condition",
       [] { return []() -> Routine { co_await Wait::Until([]() -> bool { throw 42; }); }(); },
       "unknown exception in a routine's wait condition: int"},
      {"a std::string from a wait condition",
       [] { return []() -> Routine { co_await Wait::While([]() -> bool { throw std::string("no path"); }); }(); },
       "unknown exception in a routine's wait condition: std::string: no path"},
      {"an int from the body",
       [] {
         return []() -> Routine {
           co_await Wait::NextFrame();
           throw 7;
         }();
       },
       "unknown exception in a routine: int"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> logged;
    Log::SetEcho(false);
    auto handler = Log::MessageReceived().Add(
        [&](const std::string& t, const std::string&, LogType) { logged.push_back(t); });
    int survivor = 0;
    auto good = [&]() -> Routine {
      for (;;) {
        ++survivor;
        co_await Wait::NextFrame();
      }
    };
    StartPersistentRoutine(row.broken());
    StartPersistentRoutine(good());  // after the broken one: it resumes after it in every frame
    // Tells an exception that leaves RunFrames apart from one that is logged, without ending the
    // loop over the rows.
    bool escaped = false;
    try {
      runtime.RunFrames(3);
    } catch (...) {
      escaped = true;
    }
    // The ticking routine refers to this row's `survivor`, so it must be gone before the next row
    // begins.
    runtime.Routines().StopAll();
    Log::MessageReceived().Remove(handler);
    Log::SetEcho(true);
    EXPECT_FALSE(escaped);
    EXPECT_EQ(survivor, 4);
    ASSERT_EQ(logged.size(), 1u);
    // Matches the start of the message only, so further text may follow it.
    EXPECT_EQ(logged[0].rfind(row.logged, 0), 0u) << logged[0];
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
  Host* host = GameObject::Create("sleeper")->AddComponent<Host>();
  host->GetGameObject()->SetActive(false);
  bool ran = false;
  auto r = [&]() -> Routine {
    ran = true;
    // Makes the lambda a coroutine although it has no wait. Calling it only creates a suspended
    // routine, so `ran` changes only if StartRoutine resumes it.
    co_return;
  };
  Log::SetEcho(false);
  RoutineHandle handle = host->StartRoutine(r());
  Log::SetEcho(true);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
}
