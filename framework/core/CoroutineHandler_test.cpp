/*
 * Checks the routine host and the helpers built on it against a virtual clock whose frames are
 * stepped by hand, so call counts and times come out exact. The fixture loads an empty scene
 * first, because a scene-bound start puts its host into the active scene. Most cases start a wait
 * whose callback changes a local counter, run some frames or seconds, and compare the counter with
 * the rounds that fit into that time. The last cases cover smoothed values, which run as routines
 * on the same host, and the single-instance rule of agents.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AgentObject.h"
#include "framework/core/CoroutineExtensions.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/ServiceContainer.h"

using namespace ORBEX;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Frames of 0.1 s make the timings easy to read.
class CoroutineHandlerTest : public ::testing::Test {
 protected:
  TestWorld world{Engine::RuntimeOptions{.frameDelta = 0.1f, .fixedDelta = 0.1f}};
  void SetUp() override {
    world.WriteData("scenes/A.json", R"({"objects": []})");
    world.WriteData("scenes/B.json", R"({"objects": []})");
    Engine::SceneManager::LoadSceneNow("A");
  }
  // Counts once within the start call and then once per frame, and never ends by itself. The
  // counter is held by reference, so it has to outlive the frames in which the routine still runs.
  Engine::Routine Counting(int& ticks) {
    for (;;) {
      ++ticks;
      co_await Engine::Wait::NextFrame();
    }
  }
};

class Probe : public AgentObject<Probe> {};

}  // namespace

TEST_F(CoroutineHandlerTest, SceneBoundRoutinesEndWithTheirSceneAndPersistentOnesGoOn) {
  int scene = 0, persistent = 0;
  CoroutineHandler::StartOnScene(Counting(scene));
  CoroutineHandler::Start(Counting(persistent));
  world.runtime().RunFrames(2);
  Engine::SceneManager::LoadSceneNow("B");
  // Both counters are read after the switch, so the checks below don't depend on whether the load
  // itself moved a routine on. From here three frames add 0 to the scene-bound counter and 3 to
  // the persistent one.
  int sceneAtSwitch = scene, persistentAtSwitch = persistent;
  world.runtime().RunFrames(3);
  EXPECT_EQ(scene, sceneAtSwitch);
  EXPECT_EQ(persistent, persistentAtSwitch + 3);
  // The next scene-bound start makes a fresh host in the new scene.
  int again = 0;
  // The stored host reference went empty with scene A, so SceneHost() creates another object here
  // instead of using the old one.
  CoroutineHandler::StartOnScene(Counting(again));
  EXPECT_EQ(CoroutineHandler::SceneHost()->GetGameObject()->GetScene()->Name(), "B");
  CoroutineHandler::Stop({});  // none: nothing happens
}

TEST_F(CoroutineHandlerTest, InvokeAndRepeatingCallsFollowTheirClocks) {
  std::vector<double> calls;
  auto record = [&] { calls.push_back(Engine::Time::UnscaledTime()); };
  auto once = DelayedCallHandler::Invoke(this, record, 0.3f);
  auto repeating = DelayedCallHandler::InvokeRepeating(this, record, 0.5f, /*realtime=*/true);
  // The extra 0.05 s keeps the repeat due at 1.0 clear of the end of the run.
  world.runtime().RunFor(1.05f);
  ASSERT_EQ(calls.size(), 3u);  // 0.3 once, then 0.5 and 1.0 repeating
  EXPECT_NEAR(calls[0], 0.3, 0.01);
  EXPECT_NEAR(calls[1], 0.5, 0.01);
  EXPECT_NEAR(calls[2], 1.0, 0.01);
  // With scaled time standing still only the real-time wait can fire: one more call, due at about
  // 1.5, makes four.
  Engine::Time::SetTimeScale(0);  // real-time repeats go on while paused
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(calls.size(), 4u);
  DelayedCallHandler::StopDelayedCall(repeating);
  // Left running, the repeat would have fired twice more in this second, at about 2.0 and 2.5.
  world.runtime().RunFor(1.0f);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(CoroutineHandlerTest, InvalidArgumentsAndTooShortDelays) {
  // Both checks throw inside the call itself, before a routine exists, so there is nothing to stop
  // afterwards.
  EXPECT_THROW(DelayedCallHandler::Invoke(this, {}, 1), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(
                   this, [] {}, 0),
               std::invalid_argument);
  bool ran = false;
  // After this step the scaled frame time is 0.1 s. A delay of 0.01 s is below it, so Invoke takes
  // the next-frame path and returns an empty handle.
  world.runtime().Step();
  Engine::RoutineHandle none = DelayedCallHandler::Invoke(
      this, [&] { ran = true; }, 0.01f);
  EXPECT_FALSE(none.IsRunning());
  world.runtime().RunFrames(2);
  EXPECT_TRUE(ran);
}

TEST_F(CoroutineHandlerTest, AFailingCallbackIsLoggedAndARepeatingWaitGoesOn) {
  LogCapture log;
  int calls = 0;
  CoroutineHandler::Start(
      Instructions::Seconds(0.2f),
      [&] {
        ++calls;
        // InstructionCallback catches this around the callback and loops on. Calls come at about
        // 0.2, 0.4 and 0.6 s, so 0.65 s holds three; an exception that left the loop would stop
        // the count at one.
        throw std::runtime_error("tick failed");
      },
      true, true);
  world.runtime().RunFor(0.65f);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(log.Contains("CoroutineHandler runtime_error - tick failed"));
}

TEST_F(CoroutineHandlerTest, AWaitOnAnInstructionAlreadyOverCallsAtOnceAndRepeatsOncePerFrame) {
  struct Case {
    bool repeating;
    int callsWithinStart;
    int callsThreeFramesLater;
  };
  // A single wait calls once within Start and is finished. A repeating one also calls once within
  // Start, then pauses for a frame after each round, giving 1 + 3 = 4.
  for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 4}}) {
    SCOPED_TRACE(c.repeating ? "repeating" : "once");
    int made = 0, calls = 0;
    const Instruction over = Instructions::RoutineDone({});  // no routine: over before it starts
    // The guard ends a wait that spins within one call instead of hanging the test.
    const Instruction guarded = [&made, over] {
      // The instruction is made outside the try block that guards the callback, so this exception
      // does leave the loop, where one thrown by the callback would be logged and followed by
      // another round.
      if (++made > 50) throw std::runtime_error("the wait spun within one frame");
      return over();
    };
    Engine::RoutineHandle handle = CoroutineHandler::Start(
        guarded, [&] { ++calls; }, true, c.repeating);
    EXPECT_EQ(calls, c.callsWithinStart);
    world.runtime().RunFrames(3);
    EXPECT_EQ(calls, c.callsThreeFramesLater);
    // The repeating wait refers to this round's counters, so it has to end before they go out of
    // scope. For the single wait the routine is already over.
    CoroutineHandler::Stop(handle);
  }
}

TEST_F(CoroutineHandlerTest, OnCompleteRunsAfterTheRoutineEnds) {
  auto shortRoutine = []() -> Engine::Routine { co_await Engine::Wait::Seconds(0.25f); };
  auto handle = CoroutineHandler::Start(shortRoutine());
  bool done = false;
  // The watched routine is persistent while this wait is scene-bound by default; both live here
  // because no scene is loaded in between. The routine needs 0.25 s, so it is unfinished after 0.2
  // s and over after 0.4 s.
  CoroutineExtensions::OnComplete(handle, [&] { done = true; });
  world.runtime().RunFor(0.2f);
  EXPECT_FALSE(done);
  world.runtime().RunFor(0.2f);
  EXPECT_TRUE(done);
}

TEST_F(CoroutineHandlerTest, SmoothValuesLoopAtAFixedSpeed) {
  struct Row {
    const char* what;
    int loops;
    bool yoyo;
    int expectedCompletions;
    float endValue;
  };
  // Each loop takes 0.5 s, and completion is reported once for the whole run, not per loop. With
  // yoyo the second loop runs backwards, 0 to 1 to 0, so the last value is the start value.
  const Row rows[] = {
      {"SetLoop(1) runs once", 1, false, 1, 1.0f},
      {"SetLoop(3) runs three times", 3, false, 1, 1.0f},
      {"yoyo twice goes there and back", 2, true, 1, 0.0f},
  };
  for (const Row& row : rows) {
    int completions = 0;
    float last = -1;
    auto smooth = DoSmoothInstruction::Make(0.0f, 1.0f, 0.5f, [&](float v) { last = v; });
    smooth->SetLoop(row.loops, row.yoyo).OnComplete([&] { ++completions; });
    CoroutineHandler::Start(DoSmoothInstruction::Run(smooth));
    // The run covers all loops plus 0.3 s of slack: three loops get 1.8 s for 1.5 s of animation.
    world.runtime().RunFor(0.5f * row.loops + 0.3f);
    EXPECT_EQ(completions, row.expectedCompletions) << row.what;
    EXPECT_NEAR(last, row.endValue, 1e-5f) << row.what;
  }
  int completions = 0;
  std::vector<float> seen;
  // A duration of zero skips the values in between: the setter gets only the end value and
  // completion follows, all within Start, since no frame is run before the checks.
  auto instant = DoSmoothInstruction::Make(2.0f, 5.0f, 0.0f, [&](float v) { seen.push_back(v); });
  instant->OnComplete([&] { ++completions; });
  CoroutineHandler::Start(DoSmoothInstruction::Run(instant));
  EXPECT_EQ(seen, (std::vector<float>{5.0f}));
  EXPECT_EQ(completions, 1);
}

TEST_F(CoroutineHandlerTest, AgentsAreSingleAndTheContainerCannotBeDestroyed) {
  Probe::CheckAgent();
  Probe* first = Probe::Instance();
  ASSERT_NE(first, nullptr);
  ServiceContainer::AddComponent<Probe>();  // a second instance removes itself
  // The frame gives the surplus instance time to go before the components are counted.
  world.runtime().Step();
  EXPECT_EQ(Probe::Instance(), first);
  EXPECT_EQ(ServiceContainer::GameObject()->GetComponents<Probe>().size(), 1u);
  LogCapture log;
  // The request is refused and logged, so the agent on the container survives the next frame.
  // Destroying the agent component itself, further down, does work and leaves Instance() null.
  Probe::Destroy(ServiceContainer::GameObject());
  world.runtime().Step();
  EXPECT_TRUE(log.Contains("It is impossible to destroy a service container!"));
  EXPECT_EQ(Probe::Instance(), first);
  Engine::Object::Destroy(first);
  world.runtime().Step();
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_FALSE(Probe::CheckAgent(std::string("Prefabs/Missing")));
  EXPECT_TRUE(log.Contains(": Prefab not found to path Prefabs/Missing"));
}
