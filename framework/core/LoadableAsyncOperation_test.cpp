/*
 * Checks the operation wrapper around no operation, around scene loads and around an operation
 * that the test drives by hand. Handlers record the operation they are called with, so one
 * comparison covers both the number of calls and their argument. The transition tests queue the
 * wrapper first, then switch scene and step the runtime.
 */
#include "framework/core/LoadableAsyncOperation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "framework/core/LoadableExtensions.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

class LoadableAsyncOperationTest : public SceneTransitionFixture {
 protected:
  std::vector<Engine::AsyncOperation*> calls;
  // The handler writes to the fixture's list, so handlers from several calls of Record() add to
  // the same record.
  LoadableAsyncOperation::CompleteHandler Record() {
    return [this](Engine::AsyncOperation* operation) { calls.push_back(operation); };
  }
};

}  // namespace

TEST_F(LoadableAsyncOperationTest, FromNoOperationItIsDoneAtOnceAndCallsBackImmediately) {
  auto loadable = LoadableExtensions::OnComplete(nullptr, Record());
  // One null entry differs from an empty list: the handler ran once and was given no operation.
  EXPECT_EQ(calls, std::vector<Engine::AsyncOperation*>{nullptr});
  EXPECT_TRUE(loadable->isDone());
  EXPECT_EQ(loadable->identifier(), "");
  loadable->LoadForNextScene();
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadableAsyncOperationTest, ASceneLoadCallsBackOnceWhenItCompletes) {
  std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync("MenuB");
  ASSERT_TRUE(operation);
  auto loadable = LoadableExtensions::OnComplete(operation, Record());
  EXPECT_FALSE(loadable->isDone());
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(loadable->identifier().empty());
  ASSERT_TRUE(world.runtime().RunUntil([&] { return operation->IsDone(); }, 2));
  // The extra frames leave room for a second, unwanted call to show up.
  world.runtime().RunFrames(2);
  EXPECT_EQ(calls, std::vector<Engine::AsyncOperation*>{operation.get()});
  EXPECT_TRUE(loadable->isDone());
  loadable->OnComplete(Record());  // a late subscriber still hears of it
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LoadableAsyncOperationTest, ACorruptSceneLoadCompletesAsFailedAndTheTransitionGoesOn) {
  // The length is passed because the text holds a zero byte, at which the constructor without a
  // length would stop. The 14 characters are the 13 visible ones and that byte.
  world.WriteData("scenes/Broken.json", std::string("{\"objects\": [\0", 14));
  auto operation = Engine::SceneManager::LoadSceneAsync("Broken", Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(operation);
  // The test keeps no pointer to the wrapper, so the queue's share in its ownership is what keeps
  // it alive.
  LoadableExtensions::OnComplete(operation, Record())->LoadForNextScene();
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MenuB", 0.1f));
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(calls, std::vector<Engine::AsyncOperation*>{operation.get()});
  // A failed load still counts as completed: the handler is called once, the transition is
  // released, and only this flag tells the failure.
  EXPECT_TRUE(operation->Failed());
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("Broken"), nullptr);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
}

TEST_F(LoadableAsyncOperationTest, NoCallbackIsAnArgumentError) {
  // One case is done at once and the other is still pending. The handler is checked before that
  // distinction is made, so both must throw.
  for (auto operation : {std::shared_ptr<Engine::AsyncOperation>(), std::make_shared<Engine::AsyncOperation>()}) {
    try {
      LoadableExtensions::OnComplete(operation, nullptr);
      ADD_FAILURE() << "no error for a missing callback";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("onComplete"), std::string::npos) << e.what();
    }
  }
}

TEST_F(LoadableAsyncOperationTest, AQueuedOperationHoldsTheTransitionAndReportsItsProgress) {
  auto operation = std::make_shared<Engine::AsyncOperation>();
  auto loadable = std::make_shared<LoadableAsyncOperation>(operation)->LoadForNextScene();
  std::vector<float> reports;
  SceneLoaderBase::AddLoadProgressHandler(Engine::Delegate<void(float)>([&](float p) { reports.push_back(p); }));
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  operation->SetProgress(0.5f);
  // Nothing finishes the operation during this time, so the transition has to be still waiting
  // afterwards.
  world.runtime().RunFor(2);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  ASSERT_FALSE(reports.empty());
  EXPECT_FLOAT_EQ(reports.back(), 0.5f);  // its one share, reached by the smoothing

  // Finishing by hand is what lets the transition go on to the new scene.
  operation->Finish();
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
  EXPECT_TRUE(loadable->isDone());
}
