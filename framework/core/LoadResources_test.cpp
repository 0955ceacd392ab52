/*
 * Checks how queued loadables run during a scene transition and how RunEnumerator treats a level
 * that throws. The loadables are scripted to take a known number of frames. The transition tests
 * queue them through SceneLoaderBase, switch scene and step the world's runtime until loading has
 * ended, then compare progress reports, run counts, log lines and the queue. The other tests start
 * a routine directly or work on the queue without any transition.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// A loadable whose work takes `frames` frames, its progress rising to 1 on the last one.
// With `finishes` false it ends its work without ever being done.
class ScriptedLoadable : public ILoadable {
 public:
  ScriptedLoadable(std::string id, int frames, bool finishes = true)
      : _id(std::move(id)), _frames(frames), _finishes(finishes) {}
  std::string identifier() const override { return _id; }
  bool isDone() const override { return _done; }
  float progress() const override { return static_cast<float>(_step) / static_cast<float>(_frames); }
  std::string GetProgressBytesString() const override { return {}; }
  // Counts how often the work is asked for. With 3 frames the function yields three times, with
  // _step at 1, 2 and 3, and the fourth call sets _done and ends. Progress therefore reaches 1 one
  // step before isDone() can turn true.
  EnumeratorPtr GetEnumerator() override {
    ++runs;
    return std::make_shared<FunctionEnumerator>([this](YieldValue&) {
      if (_step >= _frames) {
        _done = _finishes;
        return false;
      }
      ++_step;
      return true;
    });
  }
  void Dispose() override { _done = true; }
  int runs = 0;

 private:
  std::string _id;
  int _frames;
  bool _finishes;
  int _step = 0;
  bool _done = false;
};

class LoadResourcesTest : public SceneTransitionFixture {};

}  // namespace

TEST_F(LoadResourcesTest, ThreeLoadablesShareTheProgressInThirds) {
  std::vector<float> reports;
  SceneLoaderBase::AddLoadProgressHandler(Engine::Delegate<void(float)>([&](float p) { reports.push_back(p); }));
  std::vector<std::shared_ptr<ScriptedLoadable>> loadables;
  for (const char* id : {"one", "two", "three"}) {
    loadables.push_back(std::make_shared<ScriptedLoadable>(id, 60));
    SceneLoaderBase::AddLoadable(loadables.back());
  }
  std::vector<float> atEnds;
  std::size_t loadablesEnd = 0;  // reports up to here came from the loadables
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  std::size_t doneCount = 0;
  ASSERT_TRUE(world.runtime().RunUntil(
      [&] {
        // The stop condition doubles as a probe: whenever more loadables are done than at the last
        // check, it keeps the latest report and the number of reports so far. Three loadables give
        // ends near 1/3, 2/3 and 1. If two finished between checks, only one entry would be added
        // and the size check below would fail.
        std::size_t done = 0;
        for (auto& l : loadables) done += l->isDone() ? 1 : 0;
        if (done > doneCount) {
          doneCount = done;
          atEnds.push_back(reports.back());
          loadablesEnd = reports.size();
        }
        return !SceneLoaderBase::IsLoadingLevel();
      },
      10));
  ASSERT_EQ(atEnds.size(), 3u);
  EXPECT_NEAR(atEnds[0], 1.0f / 3, 0.02f);
  EXPECT_NEAR(atEnds[1], 2.0f / 3, 0.02f);
  EXPECT_NEAR(atEnds[2], 1.0f, 0.02f);
  // Smoothed: no report of the loadables moves further than one frame's time (the scene
  // load's own reports come afterwards and jump).
  for (std::size_t i = 1; i < loadablesEnd; ++i)
    EXPECT_LE(std::abs(reports[i] - reports[i - 1]), Engine::Time::DeltaTime() + 1e-4f) << i;
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadResourcesTest, ALoadableThatEndsUnfinishedRunsOnceAndIsMarkedFailed) {
  auto stuck = std::make_shared<ScriptedLoadable>("stuck", 3, false);
  auto fine = std::make_shared<ScriptedLoadable>("fine", 3);
  SceneLoaderBase::AddLoadable(stuck);
  SceneLoaderBase::AddLoadable(fine);
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  // One run shows that a loadable which ends without being done is not started again.
  EXPECT_EQ(stuck->runs, 1);
  // Its own step can only store false here, so a true value means that the loader has called
  // Dispose() on it.
  EXPECT_TRUE(stuck->isDone());
  EXPECT_TRUE(fine->isDone());
  EXPECT_TRUE(log.Contains("Loadable stuck ended without finishing; it is marked as failed."));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
}

TEST_F(LoadResourcesTest, AThrowingStepDropsThatLevelAndTheRunGoesOn) {
  auto nested = std::make_shared<FunctionEnumerator>([](YieldValue&) -> bool { throw std::runtime_error("broken"); });
  int outerSteps = 0;
  auto outer = std::make_shared<FunctionEnumerator>([&](YieldValue& current) {
    if (++outerSteps == 1) {
      current.nested = nested;
      return true;
    }
    return false;
  });
  // No frame is stepped after Start. The outer level yields the nested one, which throws and is
  // popped, and the second outer step returns false, so the routine meets no wait and has ended
  // when Start returns.
  world.runtime().Routines().Start(RunEnumerator(outer, "Loadable"), nullptr);
  EXPECT_EQ(outerSteps, 2);  // the nested level ran and failed inside the same frame
  EXPECT_TRUE(log.Contains("Loadable"));
}

TEST_F(LoadResourcesTest, QueueRulesForDoneAndRemovedLoadables) {
  auto done = std::make_shared<ScriptedLoadable>("done", 1);
  // Dispose() alone makes it done; none of its steps has run.
  done->Dispose();
  SceneLoaderBase::AddLoadable(done);
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
  // Two loadables under one identifier are both accepted. The search returns the one queued first,
  // while a single removal by identifier takes out both.
  auto a = std::make_shared<ScriptedLoadable>("same", 1), b = std::make_shared<ScriptedLoadable>("same", 1);
  SceneLoaderBase::AddLoadable(a);
  SceneLoaderBase::AddLoadable(b);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<ScriptedLoadable>(), a);
  SceneLoaderBase::RemoveLoadable("same");
  EXPECT_TRUE(a->isDone() && b->isDone());  // disposed
  EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
  EXPECT_FALSE(SceneLoaderBase::LoadResourcesAction().has_value());
}
