/*
 * Checks the task module by running small coroutines against a real runtime stepped by hand. Most
 * tests start a task, run a known number of frames and then look at its state, at a journal or at
 * the logged errors. Frame counts are exact, so a wait that ends one frame early or late fails its
 * test. The last test ends the runtime while tasks are still suspended.
 */
#include "engine/task/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Tasks.h"

using namespace Engine;

namespace {

// Frames of 0.125 s: binary-exact, so due times land on frame boundaries.
class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      // Other log types are left out, so an empty list means that no error was reported.
      if (type == LogType::Exception || type == LogType::Error) errors.push_back(text);
    });
  }
  void TearDown() override { Log::SetEcho(true); }

  Runtime runtime{RuntimeOptions{.frameDelta = 0.125f}};
  std::vector<std::string> errors;
};

// The caller builds the wait, so a delay's due time is fixed before this body starts.
// resumedAtFrame is left untouched if the wait never ends.
Task<> WaitThen(FrameWait wait, std::uint64_t& resumedAtFrame) {
  co_await std::move(wait);
  resumedAtFrame = Time::FrameCount();
}

struct DelayCase {
  const char* name;
  DelayType clock;
  int milliseconds;
  float timeScale;
  std::uint64_t expectedFrame;  // 0: never within the run
};

TEST(TaskDelayTest, DelaysEndOnTheirOwnClock) {
  // With frames of 0.125 s, 250 ms takes two frames. At half speed each frame adds 0.0625 s of
  // scaled time, so it takes four; at time scale 0 the scaled clock stands still and the delay
  // never ends. A zero delay still suspends and ends at the first frame's Tasks stage.
  const DelayCase cases[] = {
      {"scaled", DelayType::DeltaTime, 250, 1.0f, 2},
      {"scaled at half speed", DelayType::DeltaTime, 250, 0.5f, 4},
      {"scaled while paused", DelayType::DeltaTime, 250, 0.0f, 0},
      {"unscaled while paused", DelayType::UnscaledDeltaTime, 250, 0.0f, 2},
      {"real time while paused", DelayType::Realtime, 250, 0.0f, 2},
      {"zero delay ends in the first frame", DelayType::DeltaTime, 0, 1.0f, 1},
  };
  for (const auto& c : cases) {
    // A new runtime for each case starts the clocks and the frame count over, so expectedFrame can
    // be an absolute number.
    Runtime local{RuntimeOptions{.frameDelta = 0.125f}};
    Time::SetTimeScale(c.timeScale);
    std::uint64_t resumedAt = 0;
    auto task = WaitThen(Tasks::Delay(c.milliseconds, c.clock), resumedAt);
    // 20 frames are 2.5 s, ten times the longest delay, enough to show that the paused case does
    // not end.
    local.RunFrames(20);
    EXPECT_EQ(resumedAt, c.expectedFrame) << c.name;
    EXPECT_EQ(task.IsCompleted(), c.expectedFrame != 0) << c.name;
  }
}

TEST_F(TaskTest, NextFrameResumesAfterUpdateOfTheFollowingFrame) {
  std::vector<std::string> journal;
  struct Ticker : Behaviour {
    std::vector<std::string>* journal;
    void Update() override { journal->push_back("update " + std::to_string(Time::FrameCount())); }
  };
  GameObject::Create("ticker")->AddComponent<Ticker>()->journal = &journal;
  // The lambda is kept in a variable because a coroutine reads captures through its closure, which
  // must outlive the suspended task. The other capturing bodies here follow the same rule.
  auto body = [&]() -> Task<> {
    co_await Tasks::NextFrame();
    journal.push_back("task " + std::to_string(Time::FrameCount()));
    co_await Tasks::NextFrame();  // made inside the Tasks stage: the next frame, not this one
    journal.push_back("task " + std::to_string(Time::FrameCount()));
  };
  auto task = body();
  runtime.RunFrames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"update 1", "task 1", "update 2", "task 2", "update 3"}));
}

TEST_F(TaskTest, WaitUntilChecksAtOnceThenEveryFrame) {
  int frames = 0;
  auto holdsAlready = [&]() -> Task<> { co_await Tasks::WaitUntil([] { return true; }); };
  EXPECT_TRUE(holdsAlready().IsCompleted());

  // The check made by co_await itself counts 1, three frames bring it to 4, and the fourth frame
  // reaches 5.
  auto untilFive = [&]() -> Task<> { co_await Tasks::WaitUntil([&] { return ++frames >= 5; }); };
  auto task = untilFive();
  runtime.RunFrames(3);
  EXPECT_FALSE(task.IsCompleted());
  runtime.RunFrames(1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(frames, 5);

  bool open = true;
  auto whileOpen = [&]() -> Task<> { co_await Tasks::WaitWhile([&] { return open; }); };
  auto waiting = whileOpen();
  runtime.RunFrames(2);
  open = false;
  runtime.Step();
  EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(TaskTest, ConditionErrorsReachTheWaitingTask) {
  int calls = 0;
  auto body = [&]() -> Task<> {
    co_await Tasks::WaitUntil([&]() -> bool {
      // The first call comes from co_await, the second from the scheduler during Step, so the
      // error crosses from the scheduler into the task.
      if (++calls == 2) throw std::runtime_error("camera missing");
      return false;
    });
  };
  auto task = body();
  runtime.Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
}

Task<int> CountAfter(int frames, int value) {
  // With frames at 0 the body never suspends, and the task is already finished when the caller
  // gets it.
  for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
  co_return value;
}

Task<int> FailAfterAFrame() {
  co_await Tasks::NextFrame();
  throw std::runtime_error("static data missing");
}

TEST_F(TaskTest, AwaitedResultsAndErrorsReachTheAwaitingTask) {
  std::string caught;
  auto outer = [&]() -> Task<int> {
    int a = co_await CountAfter(1, 2);
    int b = co_await CountAfter(0, 3);  // finished before it is awaited
    try {
      co_await FailAfterAFrame();
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
    co_return a + b;
  };
  // The first wait ends in frame 1 with a = 2; b = 3 follows without waiting, and FailAfterAFrame
  // then starts its own wait, which ends in frame 2. The result is 2 + 3 = 5.
  auto task = outer();
  runtime.RunFrames(1);
  EXPECT_FALSE(task.IsCompleted());
  runtime.RunFrames(1);  // the inner failure resumes the outer task in the same stage
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 5);
  EXPECT_EQ(caught, "static data missing");
  EXPECT_TRUE(errors.empty()) << "an awaited error is observed, not logged";
}

TEST_F(TaskTest, SeveralTasksMayAwaitOneTask) {
  TaskCompletionSource<std::string> source;
  std::vector<std::string> got;
  // The tag is taken by value so that it lives in the coroutine's frame across the wait.
  auto waiter = [&](std::string tag) -> Task<> { got.push_back(tag + ":" + co_await source.Task()); };
  auto a = waiter("a");
  auto b = waiter("b");
  // No frame is run in this test: both waiters resume inside this call, in the order they began
  // waiting.
  EXPECT_TRUE(source.TrySetResult("ready"));
  EXPECT_FALSE(source.TrySetResult("again"));
  EXPECT_EQ(got, (std::vector<std::string>{"a:ready", "b:ready"}));
}

TEST_F(TaskTest, CancellationEndsWaitsWithOperationCanceled) {
  CancellationTokenSource cts;
  // Ten seconds are 80 frames, so an end after three can only come from the cancellation.
  auto body = [&]() -> Task<> { co_await Tasks::DelaySeconds(10.0f, DelayType::DeltaTime, cts.Token()); };
  auto task = body();
  runtime.RunFrames(2);
  EXPECT_FALSE(task.IsCompleted());
  // Cancel only sets the shared flag; the task ends when the scheduler reads it in the next Step.
  cts.Cancel();
  runtime.Step();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_THROW(task.Result(), OperationCanceledException);

  // A wait that starts on a cancelled token throws at once.
  auto late = [&]() -> Task<> { co_await Tasks::NextFrame(cts.Token()); };
  EXPECT_TRUE(late().IsCanceled());

  // Body code can stop on the token too; cancellation is not reported as an error.
  auto checking = [&]() -> Task<> {
    cts.Token().ThrowIfCancellationRequested();
    co_return;
  };
  // The body has already ended by the time Forget runs, and the canceled flag keeps the exception
  // out of the log.
  checking().Forget();
  EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, UnobservedErrorsAreLoggedOnce) {
  auto failing = []() -> Task<> {
    co_await Tasks::NextFrame();
    throw std::runtime_error("boom");
  };
  // Forgotten while still waiting, so the error is logged by Finish during Step. Finish also marks
  // it observed, which stops the state's destructor from logging it a second time.
  failing().Forget();
  EXPECT_TRUE(errors.empty());
  runtime.Step();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Unobserved task exception: std::runtime_error: boom");

  // A dropped handle logs when the task ends; one whose Result() was read does not.
  errors.clear();
  { auto dropped = failing(); }
  auto kept = failing();
  // Both tasks fail in this step. The dropped one has no handle left, so its state is destroyed
  // and logs; the kept one stays silent because its handle holds the state until Result() marks
  // the error observed.
  runtime.Step();
  EXPECT_THROW(kept.Result(), std::runtime_error);
  EXPECT_EQ(errors.size(), 1u);

  // Forgetting an already failed task logs at once.
  errors.clear();
  // The co_return is never reached, but it is what makes this lambda a coroutine; without it the
  // exception would leave the call itself.
  auto immediate = []() -> Task<> {
    throw std::logic_error("bad");
    co_return;
  };
  auto failed = immediate();
  failed.Forget();
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TaskTest, WaitUntilDoneFollowsAnOperation) {
  struct Load {
    bool done = false;
    bool IsDone() const { return done; }
  };
  auto load = std::make_shared<Load>();
  auto body = [&]() -> Task<> { co_await Tasks::WaitUntilDone(load); };
  auto task = body();
  runtime.RunFrames(3);
  EXPECT_FALSE(task.IsCompleted());
  load->done = true;
  runtime.Step();
  EXPECT_TRUE(task.IsCompleted());
}

TEST(TaskTeardownTest, WaitingTasksAreDestroyedWithTheRuntime) {
  int destroyed = 0;
  // Lives in a coroutine's frame, so its destructor shows that the frame was destroyed. It holds a
  // plain pointer and needs nothing from the lambdas, which are gone before the runtime is.
  struct Guard {
    int* count;
    ~Guard() { ++*count; }
  };
  TaskCompletionSource<> never;
  bool resumed = false;
  {
    Runtime runtime;
    auto inner = [&]() -> Task<> {
      Guard g{&destroyed};
      co_await Tasks::WaitUntil([] { return false; });
    };
    auto outer = [&]() -> Task<> {
      Guard g{&destroyed};
      co_await inner();
      co_await never.Task();
      resumed = true;
    };
    // The outer task waits on the inner one and the inner one on the scheduler, so both frames are
    // still suspended when the block ends.
    outer().Forget();
    runtime.RunFrames(2);
  }
  EXPECT_EQ(destroyed, 2);
  never.TrySetResult();  // the awaiting frame is gone: nothing resumes
  EXPECT_FALSE(resumed);
}

}  // namespace
