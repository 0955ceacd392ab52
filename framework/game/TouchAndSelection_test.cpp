/*
 * Tests touch watching, pointer hits on the UI, selection visuals and random animator behaviours,
 * each in its own TestWorld. Time moves just when a test runs frames, so events can be checked to
 * the exact frame. The touch tests share a fixture that queues mouse input, steps the world and
 * records the watchers' events as text. The other tests set up their objects by hand or from JSON
 * and read the state back after a call or a frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "framework/game/Additional/TouchActivity.h"
#include "framework/game/Additions/TouchActivity.h"
#include "framework/game/Animations/RandomANimationCycleCount.h"
#include "framework/game/Animations/RandomAnimationStateBehaviour.h"
#include "framework/game/Animations/RandomAnimationStateID.h"
#include "framework/game/SelectedHighlight.h"
#include "framework/game/SelectedIconChanger.h"
#include "framework/game/Utils/PointerUtils.h"

namespace {

// Turns a frame number into seconds, on the footing of 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

class TouchActivityTest : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  // Members are initialised in the order of declaration, so the world exists before the current
  // input system is asked for.
  Engine::InputSystem& input = Engine::InputSystem::Current();
  std::vector<std::string> events;
  int frame = 0;  // frames run so far; events are stamped with the frame they come in (from 1)

  // The counter goes up after the frame has run, so a handler called during a frame still sees the
  // previous number; Record adds 1 for that reason.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.runtime().RunFrames(1);
      ++frame;
    }
  }
  // Press and Release put input in a queue, so a test has to run a frame before the watcher can
  // see it.
  void Press() { input.QueueMouseButton(0, true); }
  void Release() { input.QueueMouseButton(0, false); }
  template <typename T>
  void Record(T& watcher) {
    watcher.OnActivityRegistered().Add([this] { events.push_back("active@" + std::to_string(frame + 1)); });
    watcher.OnNonActivity().Add([this] { events.push_back("idle@" + std::to_string(frame + 1)); });
  }
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(TouchActivityTest, IdleEventComesOnceAfterTheTimeAndAgainOnlyAfterAPress) {
  auto* watcher = Engine::GameObject::Create("watcher")->AddComponent<Game::Scripts::Additions::TouchActivity>();
  Record(*watcher);
  // Ten seconds is twice the idle time, so a watcher that repeated itself would leave a second
  // event.
  Frames(10 * kFramesPerSecond);
  // 5 s of frame time is summed by the 300th frame.
  EXPECT_EQ(events, std::vector<std::string>{"idle@" + std::to_string(5 * kFramesPerSecond)});
  events.clear();
  Press();
  Frames(1);
  Release();
  Frames(1);
  EXPECT_EQ(Count("active@"), 2);  // the press frame and the release frame
  int releasedAt = frame;
  Frames(6 * kFramesPerSecond);
  EXPECT_EQ(Count("idle@"), 1);
  // The release frame is the first of the 300 counted ones. Released in frame 602, the watcher
  // goes idle in frame 901, which is 602 + 300 - 1.
  EXPECT_EQ(events.back(), "idle@" + std::to_string(releasedAt + 5 * kFramesPerSecond - 1));
}

TEST_F(TouchActivityTest, AHeldPressReportsEveryFrameAndKeepsTheCountAtZero) {
  auto* watcher = Engine::GameObject::Create("watcher")->AddComponent<Game::Scripts::Additions::TouchActivity>();
  Record(*watcher);
  Press();
  // The button is held for twice the default idle time: 600 frames give 600 active events and no
  // idle one.
  Frames(10 * kFramesPerSecond);
  EXPECT_EQ(Count("active@"), 10 * kFramesPerSecond);
  EXPECT_EQ(Count("idle@"), 0);
}

// Each row gets a fresh watcher and its own idle time, number of frames and expected count of idle
// events.
TEST_F(TouchActivityTest, EdgeCasesOfTheIdleTime) {
  struct Case {
    const char* name;
    float timeForNonActivity;
    bool resetInHandler;
    int framesRun;
    int expectedIdle;
  };
  const std::vector<Case> cases = {
      {"zero fires on the first counted frame", 0, false, 1, 1},
      {"zero still rests after it", 0, false, 30, 1},
      {"a handler's Reset does not keep counting", 1, true, 3 * kFramesPerSecond, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto* watcher = Engine::GameObject::Create("watcher")->AddComponent<Game::Scripts::Additions::TouchActivity>();
    watcher->timeForNonActivity = c.timeForNonActivity;
    Record(*watcher);
    // Added after the recorder, this handler calls Reset from inside the idle event. Three idle
    // times pass, yet one event is expected, so Reset alone does not end the rest.
    if (c.resetInHandler) watcher->OnNonActivity().Add([watcher] { watcher->Reset(); });
    Frames(c.framesRun);
    EXPECT_EQ(Count("idle@"), c.expectedIdle);
    // Destroyed at once, so that this row's watcher cannot add events to the next row.
    Engine::Object::DestroyImmediate(watcher->GetGameObject());
  }
}

TEST_F(TouchActivityTest, DisablingZeroesTheCountAndRegisterActivityWakesIt) {
  auto* watcher = Engine::GameObject::Create("watcher")->AddComponent<Game::Scripts::Additions::TouchActivity>();
  watcher->timeForNonActivity = 1;
  Record(*watcher);
  Frames(kFramesPerSecond / 2);
  watcher->SetEnabled(false);
  watcher->SetEnabled(true);
  // With the 30 frames before the disabling this makes 65, more than the 60 needed. No event
  // comes, because just 35 of them follow the re-enable.
  Frames(kFramesPerSecond / 2 + 5);
  EXPECT_EQ(Count("idle@"), 0);  // the count began again at the re-enable
  // Now 95 frames have passed since the re-enable, enough for one idle event but not for a second
  // even if the watcher repeated.
  Frames(kFramesPerSecond);
  EXPECT_EQ(Count("idle@"), 1);
  EXPECT_FALSE(watcher->DisableRegistryOnNonActivity());  // resting
  // Reports activity without any input, raises the active event and starts the count again.
  watcher->RegisterActivity();
  EXPECT_EQ(Count("active@"), 1);
  EXPECT_TRUE(watcher->DisableRegistryOnNonActivity());
  // One frame more than the idle time, as a margin for the summing of frame times.
  Frames(kFramesPerSecond + 1);
  EXPECT_EQ(Count("idle@"), 2);
}

// Runs routines for the plain watcher on a scene object, as the game's installer does.
class Runner : public Engine::Behaviour, public Game::Scripts::Infrastructure::RootComposition::ICoroutineRunner {
 public:
  // The handle returned here is the one StopCoroutine takes to end the routine.
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override { return StartRoutine(std::move(routine)); }
  void StopCoroutine(const Engine::RoutineHandle& handle) override { StopRoutine(handle); }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

TEST_F(TouchActivityTest, PlainWatcherRepeatsEveryPeriodUntilPausedOrStopped) {
  auto* runner = Engine::GameObject::Create("runner")->AddComponent<Runner>();
  // This watcher is a plain object and not a component, so it needs the runner to get its routine
  // stepped by the world.
  Game::Scripts::Additional::TouchActivity watcher(2, *runner);
  std::vector<float> idleAt;
  watcher.OnNonActivity().Add([&] { idleAt.push_back((frame + 1) * kFrame); });
  Frames(7 * kFramesPerSecond);
  // Seven seconds hold three periods of 2 s, ending at about 2, 4 and 6 s. An ASSERT, because the
  // loop below indexes three entries.
  ASSERT_EQ(idleAt.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(idleAt[i], 2.0f * (i + 1), 0.1f);  // counted in 0.02 s physics steps
  // Pauses the idle reports; the 3 s that follow are longer than a period and must bring nothing.
  watcher.RegistryOnNonActivity(false);
  Frames(3 * kFramesPerSecond);
  EXPECT_EQ(idleAt.size(), 3u);
  watcher.Reset();
  // Stopped after a Reset, the watcher must stay silent for longer than a period.
  watcher.Stop();
  Frames(3 * kFramesPerSecond);
  EXPECT_EQ(idleAt.size(), 3u);
}

TEST(PointerUtilsTest, OnlyPositionsOverARaycastTargetAreOverTheUI) {
  Engine::Testing::TestWorld world;
  EXPECT_FALSE(Game::Scripts::Utils::PointerUtils::IsPointerOverUIObject(Engine::Vector2{10, 10}));  // no event system
  world.WriteData("scenes/Pointer.json", R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
     "children": [{"name": "Corner", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image"}]},
       {"name": "Ghost", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image", "raycastTarget": false}]}]}]})");
  ASSERT_TRUE(Engine::SceneManager::LoadScene("Pointer"));
  world.runtime().RunFrames(2);
  using Game::Scripts::Utils::PointerUtils;
  // Corner covers the 100 by 100 square at the lower left, so (50, 50) is inside it and (300, 300)
  // is not.
  EXPECT_TRUE(PointerUtils::IsPointerOverUIObject(Engine::Vector2{50, 50}));
  EXPECT_FALSE(PointerUtils::IsPointerOverUIObject(Engine::Vector2{300, 300}));
  // Ghost is anchored to the upper right corner, so its test point depends on the screen size. The
  // point lies 50 inside its square; what keeps the answer false is raycastTarget.
  float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  EXPECT_FALSE(PointerUtils::IsPointerOverUIObject(Engine::Vector2{w - 50, h - 50}));  // not a raycast target
  Engine::Touch touch;
  touch.position = {20, 20};
  EXPECT_TRUE(PointerUtils::IsPointerOverUIObject(touch));
  // The overload without an argument uses the current pointer, and the queued move needs a frame
  // to reach it.
  Engine::InputSystem::Current().QueueMouseMove({60, 40});
  world.runtime().RunFrames(1);
  EXPECT_TRUE(PointerUtils::IsPointerOverUIObject());
}

// A stand-in for the shadow and outline effects: only their enabled state matters.
class Effect : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

TEST(SelectionTest, HighlightColoursOrHidesTheImageAndSwitchesItsEffects) {
  Engine::Testing::TestWorld world;
  auto* go = Engine::GameObject::Create("button");
  auto* image = go->AddComponent<Engine::UI::Image>();
  auto* shadow = go->AddComponent<Effect>();
  auto* outline = go->AddComponent<Effect>();
  auto* highlight = go->AddComponent<Game::Scripts::SelectedHighlight>();
  highlight->_highlightImage = image;
  highlight->_selectedColor = Engine::Color::Green();
  highlight->_notSelectedColor = Engine::Color::Red();
  highlight->_shadow = shadow;
  highlight->_outline = outline;

  // With _useEnabled untouched, the selection shows in the image's colour and both effects follow
  // it.
  highlight->SetSelected(true);
  EXPECT_TRUE(highlight->IsSelected());
  EXPECT_EQ(image->GetColor(), Engine::Color::Green());
  EXPECT_TRUE(shadow->Enabled() && outline->Enabled());
  highlight->SetSelected(false);
  EXPECT_EQ(image->GetColor(), Engine::Color::Red());
  EXPECT_FALSE(shadow->Enabled() || outline->Enabled());

  // In this mode the image itself is switched on and off. Selecting still sets colour and effects:
  // the image was red before this and is green at the end.
  highlight->_useEnabled = true;
  highlight->SetSelected(true);
  EXPECT_TRUE(image->Enabled());
  highlight->SetSelected(false);
  EXPECT_FALSE(highlight->IsSelected());
  EXPECT_FALSE(image->Enabled());
  EXPECT_EQ(image->GetColor(), Engine::Color::Green());  // hidden, not recoloured
  EXPECT_TRUE(shadow->Enabled() && outline->Enabled());  // left as the selection set them
}

TEST(SelectionTest, IconChangerSwapsTheSprite) {
  Engine::Testing::TestWorld world;
  auto* go = Engine::GameObject::Create("button");
  auto* changer = go->AddComponent<Game::Scripts::SelectedIconChanger>();
  changer->_icon = go->AddComponent<Engine::UI::Image>();
  // Makes a new sprite object on each call, so the two icons can be told apart by pointer.
  auto sprite = [](const char* name) {
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::Rect{0, 0, 8, 8}, Engine::Vector2{0.5f, 0.5f}, 100,
                                            Engine::Vector4{0, 0, 0, 0});
  };
  changer->_defaultSprite = sprite("off");
  changer->_selectedSprite = sprite("on");
  changer->SetSelected(true);
  EXPECT_EQ(changer->_icon->GetSprite(), changer->_selectedSprite);
  changer->SetSelected(false);
  EXPECT_EQ(changer->_icon->GetSprite(), changer->_defaultSprite);
  EXPECT_FALSE(changer->IsSelected());
}

// Two states that swap places on the trigger Again. Pick carries both random behaviours and is the
// default state, so it is entered once before the first Again; Rest exists to be left, so that
// Pick can be entered anew.
const char* kChooser = R"({
  "name": "Chooser",
  "parameters": [{"name": "A", "type": "Trigger"}, {"name": "B", "type": "Trigger"}, {"name": "Id", "type": "Int"},
                 {"name": "Again", "type": "Trigger"}],
  "defaultState": "Pick",
  "states": [
    {"name": "Pick", "behaviours": [
       {"type": "RandomAnimationStateBehaviour", "fields": {"_triggers": ["A", "B"]}},
       {"type": "RandomAnimationStateID", "fields": {"triggerName": "Id", "idRange": {"Min": 1, "Max": 3}}}],
     "transitions": [{"to": "Rest", "duration": 0, "conditions": [{"parameter": "Again", "mode": "If"}]}]},
    {"name": "Rest",
     "transitions": [{"to": "Pick", "duration": 0, "conditions": [{"parameter": "Again", "mode": "If"}]}]}
  ]
})";

TEST(RandomAnimationStatesTest, EnteringTheStateSetsARandomTriggerAndId) {
  Engine::RuntimeOptions options;
  // A fixed seed, so that the random draws below come out the same from run to run.
  options.seed = 7;
  Engine::Testing::TestWorld world(options);
  Engine::AnimatorControllerPtr controller;
  ASSERT_TRUE(Engine::AnimatorController::FromJson(nlohmann::json::parse(kChooser), "test", controller));
  auto* animator = Engine::GameObject::Create("hero")->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  std::set<int> ids;
  std::set<std::string> triggers;
  // One pass reads what entering Pick has set, goes to Rest, and then arms the way back, which the
  // first frame of the next pass takes.
  for (int entry = 0; entry < 40; ++entry) {
    world.runtime().RunFrames(1);
    ids.insert(animator->GetInteger("Id"));
    if (animator->GetBool("A")) triggers.insert("A");
    if (animator->GetBool("B")) triggers.insert("B");
    // No transition uses A or B, so nothing else clears them; left set, they would be counted
    // again in later passes.
    animator->ResetTrigger("A");
    animator->ResetTrigger("B");
    animator->SetTrigger("Again");  // to Rest, and next time back into Pick
    world.runtime().RunFrames(1);
    animator->SetTrigger("Again");
  }
  // Both ends of the range have to turn up, so Max is included in the draw.
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(triggers, (std::set<std::string>{"A", "B"}));
}

TEST(RandomAnimationStatesTest, EmptyTriggerListWarnsAndCycleCountDrawsItsTargetOnce) {
  Engine::Testing::TestWorld world;
  auto* animator = Engine::GameObject::Create("hero")->AddComponent<Engine::Animator>();
  Engine::AnimatorStateInfo info;
  Engine::Testing::LogCapture log;
  // Called directly, without a controller; an empty list must give one warning and no crash.
  Game::Scripts::Animations::RandomAnimationStateBehaviour({}).OnStateEnter(*animator, info, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Warning);
  EXPECT_EQ(log.Lines()[0].text, "No states provided for random selection.");

  Game::Scripts::Animations::RandomANimationCycleCount counter("Cycle", {2, 4});
  counter.OnStateEnter(*animator, info, 0);
  int target = counter.TargetCycleCount();
  EXPECT_GE(target, 2);
  EXPECT_LE(target, 4);
  // Further entries raise the count but must not draw a new target. The count is 3 after three
  // entries, even when the target is 2.
  counter.OnStateEnter(*animator, info, 0);
  counter.OnStateEnter(*animator, info, 0);
  EXPECT_EQ(counter.TargetCycleCount(), target);
  EXPECT_EQ(counter.CycleCount(), 3);
}

}  // namespace
