/*
 * Exercises the loader by stepping a test runtime frame by frame and reading scene names, the
 * curtain and the log. The tests cover the normal order of stages, refused and invalid requests,
 * missing and corrupt scenes, stopping midway, and input after a transition. Most follow one path:
 * request a transition, run until the loader is idle, then check where it ended. The curtain fades
 * back after the loader is already free, so tests that look at it run extra time first.
 */
#include "framework/core/SceneLoaderBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/core/LoadableObject.h"
#include "framework/core/SceneTransitionFixture.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/TransitionHandler.h"
#include "framework/core/WarningPanel.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

class SceneLoaderTest : public SceneTransitionFixture {
 protected:
  // Steps frames until the loader is idle and yields false if the timeout comes first, so callers
  // assert on it to catch a transition that never ends.
  bool RunTransition(float timeout = 5) {
    return world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, timeout);
  }
};

}  // namespace

TEST_F(SceneLoaderTest, ASwitchRunsItsStagesInOrderAcrossFrames) {
  std::vector<std::string> events;
  auto frame = [] { return std::to_string(Engine::Time::FrameCount()); };
  // Each event carries its frame number, so one entry proves both that the event came and when.
  SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>([&] { events.push_back("obscured@" + frame()); });
  const auto requestFrame = Engine::Time::FrameCount();
  TransitionPtr handler = SceneLoaderBase::SwitchToScene("MenuB", 0.5f);
  ASSERT_TRUE(handler);
  // The request is only accepted in its own frame; the work starts with the next step.
  EXPECT_EQ(handler->loadState(), TransitionHandler::loadStateWaitOfPrepare);
  world.runtime().Step();
  EXPECT_EQ(handler->loadState(), TransitionHandler::loadStatePrepare);  // prepared in the next frame
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
  // The parsing below needs this entry. "obscured@" has nine characters, so substr(9) leaves the
  // frame number. The expected 31 is 0.5 * 60 = 30 frames of fade plus one for the preparation,
  // with one frame of tolerance.
  ASSERT_EQ(events.size(), 1u);
  // The fade to dark takes 0.5 s at 60 frames per second.
  EXPECT_NEAR(std::stoi(events[0].substr(9)) - static_cast<int>(requestFrame), 31, 1);
  // The whole log is compared, so an extra or swapped stage fails too. The offers count comes
  // after the obscured event because the registry is built on first use, which here is the offers
  // check and not the choice of fade.
  EXPECT_EQ(LoaderLines(), (std::vector<std::string>{
                               "Apply TransitionHandlerMain: MenuB",
                               "Prepare default transition Standard",
                               "Call Screen Obscured event",
                               "Initialize Scene Offers count: 0",
                               "Check Scene Offers skipped, offers not found",
                               "All Offers are checked and skipped",
                               "Start coroutine of Load scene resources",
                               "Load resources for scene count: 0",
                               "Load resources for scene done!",
                               "Load target scene: MenuB",
                               "Complete TransitionHandlerMain: MenuB",
                           }));
  EXPECT_TRUE(ServiceFade::IsCurtainShown());  // the fade back runs on after completion
  world.runtime().RunFor(0.6f);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
  // Recorded during the offers check, while MenuA was still the current scene.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MenuA");
}

TEST_F(SceneLoaderTest, ASecondRequestWhileOneRunsIsRefusedAndGetsTheRunningOne) {
  TransitionPtr first = SceneLoaderBase::SwitchToScene("MenuB", 0.2f);
  TransitionPtr second = SceneLoaderBase::SwitchToScene("MainMenu", 0.2f);
  // The refused caller gets the very same handler, not an equal one.
  EXPECT_EQ(first, second);
  EXPECT_TRUE(log.Contains("There is still a transition to the scene, so the next transition is impossible!"));
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
  EXPECT_TRUE(SceneLoaderBase::SwitchToScene("MenuA", 0.2f));  // free again once completed
}

TEST_F(SceneLoaderTest, NullTargetsStartNothing) {
  // An empty name and the loader's own none_scene are both rejected by validation. The slot is
  // empty, so ApplyTransition returns null.
  for (const char* target : {"", "None"}) {
    EXPECT_FALSE(SceneLoaderBase::SwitchToScene(target, 0.2f)) << target;
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  }
  // One error for each of the two targets.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
}

TEST_F(SceneLoaderTest, AnUnknownTargetLoadsTheFirstScene) {
  SceneLoaderBase::SwitchToScene("NoSuchScene", 0.1f);
  ASSERT_TRUE(RunTransition());
  // MainMenu is the first scene in the fixture's settings and stands in for the unknown target.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
}

TEST_F(SceneLoaderTest, WithTheFirstSceneMissingTooTheScreenClearsAndTheLoaderIsFree) {
  // Replaces the settings so that the fallback scene does not exist either.
  world.WriteData("resources/ProjectSettings.json", R"({"type": "ORBEXSettingsData", "first_scene_name": "Gone"})");
  SceneLoaderBase::SwitchToScene("NoSuchScene", 0.1f);
  ASSERT_TRUE(RunTransition());
  EXPECT_TRUE(log.Contains("First scene Gone are not found."));
  EXPECT_TRUE(WarningPanel::IsShown());
  // With nothing to load, the scene from before the request stays active.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  // Long enough for the 0.1 s fade back to finish.
  world.runtime().RunFor(0.3f);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
  EXPECT_TRUE(SceneLoaderBase::SwitchToScene("MenuB", 0.1f));
}

TEST_F(SceneLoaderTest, ACorruptTargetEndsTheTransitionWithAnErrorAndNoStandIn) {
  struct Row {
    const char* name;
    // Kept as a function, so that each row's request starts only when its turn comes.
    std::function<TransitionPtr()> start;
  };
  // clang-format off
  const Row rows[] = {
      {"the default transition", [] { return SceneLoaderBase::SwitchToScene("MenuB", 0.1f); }},
      {"via the empty scene",    [] { return SceneLoaderBase::SwitchViaEmpty("MenuB"); }},
  };
  // clang-format on
  world.WriteData("scenes/MenuB.json", "{\"objects\": [{\"name\": \"InB\"}");
  for (const Row& row : rows) {
    // Cleared for each row, otherwise the second would pass on the first one's error line.
    log.Clear();
    ASSERT_FALSE(WarningPanel::IsShown()) << row.name;
    ASSERT_TRUE(row.start()) << row.name;
    ASSERT_TRUE(RunTransition()) << row.name << ": the transition must end";
    EXPECT_TRUE(log.Contains("Scene MenuB failed to load: the scene file")) << row.name;
    EXPECT_TRUE(WarningPanel::IsShown()) << row.name;
    // The broken file must not leave a half-built scene registered.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("MenuB"), nullptr) << row.name;
    // The panel would otherwise stay up and trip the assertion at the start of the next row.
    WarningPanel::Hide();
    world.runtime().RunFor(1.5f);
    EXPECT_FALSE(ServiceFade::IsCurtainShown()) << row.name;
    // Proves that the slot is free, and also brings the next row back to a working scene.
    EXPECT_TRUE(SceneLoaderBase::SwitchToScene("MenuA", 0.1f)) << row.name << ": the loader takes new requests";
    ASSERT_TRUE(RunTransition()) << row.name;
  }
}

TEST_F(SceneLoaderTest, ASwitchViaTheEmptySceneUnloadsFirst) {
  std::vector<std::string> scenes;
  // Records each change of the active scene, so that the stop between the old and the new one
  // becomes visible.
  auto id = Engine::SceneManager::ActiveSceneChanged().Add(Engine::Delegate<void(Engine::Scene*, Engine::Scene*)>(
      [&](Engine::Scene*, Engine::Scene* next) { scenes.push_back(next ? next->Name() : ""); }));
  SceneLoaderBase::SwitchViaEmpty("MenuB");
  ASSERT_TRUE(RunTransition());
  // The delegate refers to the local vector and must be gone before the vector is.
  Engine::SceneManager::ActiveSceneChanged().Remove(id);
  // None comes before MenuB: the old scene is left before the target becomes active.
  EXPECT_EQ(scenes, (std::vector<std::string>{"None", "MenuB"}));
  auto lines = LoaderLines();
  // Index 0 is the Apply line, so the preparation is next.
  EXPECT_EQ(lines[1], "Prepare transition via empty");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Load empty scene"), lines.end());
  EXPECT_EQ(lines.back(), "Complete TransitionViaEmpty: MenuB");
}

TEST_F(SceneLoaderTest, ASimulatedTransitionDarkensWithoutASceneChange) {
  int calls = 0;
  float alphaAtCall = -1;
  SceneLoaderBase::SimulateTransition(
      [&] {
        ++calls;
        alphaAtCall = ServiceFade::CurrentAlpha();
      },
      {}, 0.5f);
  // Just short of the 0.5 s fade: the screen is already nearly dark, yet the action must not have
  // run.
  world.runtime().RunFor(0.45f);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(ServiceFade::CurrentAlpha(), 0.8f);
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(calls, 1);
  EXPECT_GT(alphaAtCall, 0.95f);  // the action runs as the fade back begins
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  EXPECT_EQ(LoaderLines().back(), "Simulation call Screen Changed event");
  // A little longer than the 0.5 s fade back.
  world.runtime().RunFor(0.55f);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
}

TEST_F(SceneLoaderTest, StopIgnoresTheFadeCallbackStillPending) {
  int obscured = 0;
  SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>([&] { ++obscured; });
  SceneLoaderBase::SwitchToScene("MenuB", 0.5f);
  // Stops in the middle of the 0.5 s fade, with its end callback still to come.
  world.runtime().RunFor(0.2f);
  TransitionHandler::Stop();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Runs well past the moment the fade would have ended, so a callback that still got through
  // would be counted.
  world.runtime().RunFor(1.0f);
  EXPECT_EQ(obscured, 0);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  TransitionHandler::Stop();  // nothing active: nothing happens
}

TEST_F(SceneLoaderTest, StopDuringTheLoadEndsTheWholeLoadRoutineAndNoSceneChangeFollows) {
  bool release = false;
  int steps = 0;
  // Keeps the load going as long as release is false and counts how often it is stepped.
  auto gate = std::make_shared<FunctionEnumerator>([&](YieldValue&) {
    ++steps;
    return !release;
  });
  auto loadable = std::make_shared<LoadableObject::LoadableEnumerator>(gate, "gate");
  loadable->LoadForNextScene();
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MenuB", 0.1f));           // not kept: Stop() frees the handler
  ASSERT_TRUE(world.runtime().RunUntil([&] { return steps > 0; }, 2));  // dark, the load waits for the gate
  TransitionHandler::Stop();
  EXPECT_TRUE(loadable->isDone());  // its run was cut short: failed, so it holds no later curtain
  // The gate is opened only after the stop. Were the routine still alive, it would step again and
  // go on to change the scene.
  const int stepsAtStop = steps;
  release = true;
  world.runtime().RunFor(1);
  EXPECT_EQ(steps, stepsAtStop);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // A stopped transition must leave nothing behind that holds up the next one.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MenuB", 0.1f));
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
}

TEST_F(SceneLoaderTest, AfterEveryKindOfTransitionTheSceneTakesTapsWithoutBringingAnEventSystem) {
  world.WriteData("scenes/Buttons.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
     "children": [{"name": "Tap", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [160, 48]},
        {"type": "Image"}, {"type": "Button"}]}]}]})");
  struct Case {
    const char* name;
    std::function<TransitionPtr()> start;
  };
  const Case cases[] = {
      {"default", [] { return SceneLoaderBase::SwitchToScene("Buttons", 0.1f); }},
      {"via the empty scene", [] { return SceneLoaderBase::SwitchViaEmpty("Buttons"); }},
      {"simulated",
       [] {
         // A simulated transition changes no scene, so the scene with the button has to be loaded
         // beforehand.
         Engine::SceneManager::LoadSceneNow("Buttons");
         return SceneLoaderBase::SimulateTransition(SceneLoaderBase::Callback{}, {}, 0.1f);
       }},
      {"simulated with offers",
       [] {
         Engine::SceneManager::LoadSceneNow("Buttons");
         return SceneLoaderBase::SimulateTransition("Pause", {}, 0.1f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::SceneManager::LoadSceneNow("MenuA");
    // The starting point must have no event system, otherwise finding one after the transition
    // would prove nothing. The Buttons scene does not declare one either.
    ASSERT_EQ(Engine::UI::EventSystem::Current(), nullptr);
    ASSERT_TRUE(c.start());
    ASSERT_TRUE(RunTransition());
    ASSERT_TRUE(world.runtime().RunUntil([] { return !ServiceFade::IsCurtainShown(); }, 2));  // it blocks taps
    EXPECT_NE(Engine::UI::EventSystem::Current(), nullptr);
    Engine::GameObject* button = Engine::GameObject::Find("Canvas/Tap");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // Attached anew for each case, since each loads the scene again and gets a new button.
    button->GetComponent<Engine::UI::Button>()->OnClick().Add(Engine::Delegate<void()>([&] { ++clicks; }));
    const Engine::Vector3 centre = Engine::UI::RectTransform::Of(button)->WorldCenter();
    Engine::UI::UISystem::Get().Scripted().Tap({centre.x, centre.y});
    world.runtime().RunFrames(4);
    // Exactly one: the tap is neither swallowed nor delivered twice.
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(SceneLoaderTest, AThrowingProgressHandlerDoesNotSilenceTheOthers) {
  int later = 0;
  // Registered first, so the counting handler is reached only if the exception is caught for each
  // handler separately.
  SceneLoaderBase::AddLoadProgressHandler(Engine::Delegate<void(float)>([](float) { throw std::runtime_error("x"); }));
  SceneLoaderBase::AddLoadProgressHandler(Engine::Delegate<void(float)>([&](float) { ++later; }));
  SceneLoaderBase::ChangeLoadProgress(0.5f);
  SceneLoaderBase::ChangeLoadProgress(0.7f);
  // Both rounds count: a throw does not unsubscribe anyone or stop later reports.
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(log.Contains("OnLoadProgressChange"));
}

TEST_F(SceneLoaderTest, SetTargetSceneNeedsARunningTransition) {
  SceneLoaderBase::SetTargetScene("MenuB");
  EXPECT_TRUE(log.Contains("You can set the target scene only when switching the scene transition."));
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  // Changes the target of the running transition in place; GetTargetSceneName reads it from that
  // handler, so no frame has to pass.
  SceneLoaderBase::SetTargetScene("MainMenu");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
}
