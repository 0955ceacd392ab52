/*
 * Drives an endless counting routine through a runner that tallies its stop calls, so a filtered
 * stop can be told from a forwarded one. The missing handle and the missing runner are tried
 * first, while the routine is running, and the real stop comes last because it ends the routine.
 */
#include "framework/game/CoroutineRunnerExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "framework/game/ICoroutineRunner.h"

using Game::Scripts::Additional::Extensions::CoroutineRunnerExtensions;
using Game::Scripts::Infrastructure::RootComposition::ICoroutineRunner;

namespace {

// A runner like the game's installer: forwards to its own behaviour and checks nothing.
class Runner final : public Engine::Behaviour, public ICoroutineRunner {
 public:
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override { return StartRoutine(std::move(routine)); }
  void StopCoroutine(const Engine::RoutineHandle& handle) override {
    ++stops;
    StopRoutine(handle);
  }
  int stops = 0;
};

// Never finishes by itself, so a count that stands still means the routine was stopped. It holds
// frames by reference, so that variable must outlive it.
Engine::Routine Count(int& frames) {
  while (true) {
    ++frames;
    co_await Engine::Wait::NextFrame();
  }
}

}  // namespace

TEST(CoroutineRunnerExtensionsTest, StopsARunningRoutineAndIgnoresMissingRunnerOrHandle) {
  Engine::Runtime runtime;
  Runner* runner = Engine::GameObject::Create("runner")->AddComponent<Runner>();
  int frames = 0;
  Engine::RoutineHandle handle = runner->StartCoroutine(Count(frames));
  runtime.RunFrames(3);
  ASSERT_TRUE(handle.IsRunning());

  CoroutineRunnerExtensions::StopCoroutineSafely(runner, Engine::RoutineHandle{});
  CoroutineRunnerExtensions::StopCoroutineSafely(nullptr, handle);
  EXPECT_EQ(runner->stops, 0);
  EXPECT_TRUE(handle.IsRunning());

  CoroutineRunnerExtensions::StopCoroutineSafely(runner, handle);
  EXPECT_EQ(runner->stops, 1);
  EXPECT_FALSE(handle.IsRunning());
  // Comparing with a saved count keeps the test independent of the frame in which the routine
  // takes its first step.
  const int stoppedAt = frames;
  runtime.RunFrames(3);
  EXPECT_EQ(frames, stoppedAt);
}
