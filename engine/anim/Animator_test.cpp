/*
 * Tests the Animator by stepping a Runtime in 0.1 s frames and comparing state, pose, callbacks
 * and events with hand-computed values. AnimatorTest builds one hero from kController; its
 * behaviours write to a shared journal and its probe collects animation events. A table of broken
 * files checks that the parser refuses each with one error. AnimatorResourceTest writes real data
 * files and loads controllers by resource path and through a scene.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Global because a factory makes the behaviours, so a test holds no pointer to them. SetUp clears
// it, or entries from an earlier test would leak into the comparison.
std::vector<std::string> journal;

// Records its callbacks under a name given in the controller file.
class JournalBehaviour : public StateMachineBehaviour {
 public:
  // The tag comes from the "fields" object in the controller file, so a correct tag in the journal
  // also shows that the fields reached the factory.
  explicit JournalBehaviour(std::string tag) : _tag(std::move(tag)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { journal.push_back(_tag + ".Enter"); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { journal.push_back(_tag + ".Update"); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { journal.push_back(_tag + ".Exit"); }

 private:
  std::string _tag;
};

// Sits on the same game object as the Animator and keeps each event as "function:string", for
// example "Breathe:in", in order of arrival.
class EventProbe : public Behaviour, public IAnimationEventReceiver {
 public:
  std::vector<std::string> calls;
  void OnAnimationEvent(const AnimationEvent& e) override { calls.push_back(e.functionName + ":" + e.stringParameter); }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};

// Idle (1 s loop, bob on y) -> Run by trigger, no fade; Run -> Idle at exit time 0.5 with a
// 0.5 s fade; any state -> Jump by trigger; Jump (0.5 s, not looping) -> Idle at its end.
const char* kController = R"({
  "name": "Hero",
  "parameters": [{"name": "Run", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Grounded", "type": "Bool", "default": true},
                 {"name": "Speed", "type": "Float", "default": 1}, {"name": "Lives", "type": "Int"}],
  "clips": [
    {"name": "IdleBob", "loop": true, "length": 1,
     "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}],
     "events": [{"time": 0, "function": "Breathe", "string": "in"}, {"time": 0.5, "function": "Breathe", "string": "out"}]},
    {"name": "RunCycle", "loop": true, "length": 1,
     "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 10], [1, 10]]}]},
    {"name": "JumpUp", "length": 0.5,
     "curves": [{"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 2]]}]}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "IdleBob", "behaviours": [{"type": "Journal", "fields": {"tag": "idle"}}],
     "transitions": [{"to": "Run", "duration": 0, "conditions": [{"parameter": "Run", "mode": "If"}]}]},
    {"name": "Run", "clip": "RunCycle", "speedParameter": "Speed",
     "behaviours": [{"type": "Journal", "fields": {"tag": "run"}}],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.5, "duration": 0.5,
                      "conditions": [{"parameter": "Grounded", "mode": "IfNot"}]}]},
    {"name": "Jump", "clip": "JumpUp", "behaviours": [{"type": "Journal", "fields": {"tag": "jump"}}],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}
  ],
  "anyStateTransitions": [{"to": "Jump", "duration": 0, "canTransitionToSelf": false,
                           "conditions": [{"parameter": "Jump", "mode": "If"}]}]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  // With 0.1 s frames, RunFrames(n) moves a state of speed 1 by n tenths of a second. The expected
  // numbers below are counted that way.
  static RuntimeOptions Options() {
    RuntimeOptions o;
    o.frameDelta = 0.1f;
    o.fixedDelta = 0.1f;
    return o;
  }
  void SetUp() override {
    journal.clear();
    // Must come before FromJson, which refuses a controller naming an unregistered behaviour type.
    StateMachineBehaviour::Register("Journal", [](const json& fields) {
      return std::make_unique<JournalBehaviour>(fields.at("tag").get<std::string>());
    });
    // ASSERT rather than EXPECT: without a controller nothing that follows could work.
    ASSERT_TRUE(AnimatorController::FromJson(json::parse(kController), "test", controller));
    object = GameObject::Create("hero");
    probe = object->AddComponent<EventProbe>();
    animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }
  bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

  // Declared first, so it is built before the other members and destroyed after them.
  Runtime runtime{Options()};
  AnimatorControllerPtr controller;
  GameObject* object = nullptr;
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EntersTheDefaultStateAndAnimatesItsClip) {
  // The first frame enters Idle and advances it too, so three frames reach 0.3 s.
  runtime.RunFrames(3);
  EXPECT_TRUE(InState("Idle"));
  EXPECT_TRUE(InState("Base Layer.Idle"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5);
  // At 0.3 s the bob lies between keys (0, 0) and (0.5, 1): 0.3 / 0.5 = 0.6.
  EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.6f, 1e-5);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceByTheTransition) {
  runtime.Step();
  animator->SetTrigger("Run");
  // Idle's transition to Run has zero duration, so a single step is enough for Run to be current.
  runtime.Step();
  EXPECT_TRUE(InState("Run"));
  EXPECT_FALSE(animator->GetBool("Run")) << "the transition consumed the trigger";
  // Back to Idle by Play; the trigger must not fire again.
  animator->Play("Idle");
  // A trigger still set would send Idle back to Run within these frames.
  runtime.RunFrames(3);
  EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, UnconsumedTriggerWaitsAndResetTriggerCancelsIt) {
  runtime.Step();
  // Keeps Run in place: its one transition needs Grounded to be false, so passing exit time 0.5
  // does not start a fade.
  animator->SetBool("Grounded", true);
  animator->Play("Run");
  runtime.Step();
  animator->SetTrigger("Run");  // no transition out of Run uses it
  runtime.RunFrames(5);
  // Run's transition tests Grounded and the any-state one tests Jump, so nothing has consumed this
  // trigger.
  EXPECT_TRUE(animator->GetBool("Run"));
  animator->ResetTrigger("Run");
  animator->Play("Idle");
  // The first frame carries out the Play; the second gives Idle's transition another chance to see
  // the trigger, had it survived.
  runtime.RunFrames(2);
  EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsPointInEachLoop) {
  runtime.Step();
  animator->Play("Run");
  runtime.Step();                        // Run at 0.1
  animator->SetBool("Grounded", false);  // the condition holds from now on
  // Holding the condition is not enough. The transition also waits for the exit time, and 0.1 + 3
  // * 0.1 = 0.4 falls short of it.
  runtime.RunFrames(3);                  // 0.4: not yet at 0.5
  EXPECT_FALSE(animator->IsInTransition(0));
  runtime.Step();  // 0.5: the fade to Idle starts
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
  // Halfway through the 0.5 s fade the pose is midway: Run's y 10 and Idle's bob.
  runtime.RunFrames(2);
  // Idle entered at 0 when the fade began and has advanced two frames, so y = 0.2 / 0.5 = 0.4.
  const float idleY = 0.4f;  // Idle at 0.2 s into its bob
  // The fade is 0.2 / 0.5 = 0.4 complete, so Run weighs 0.6 and Idle 0.4: 6 + 0.16 = 6.16.
  EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.6f * 10 + 0.4f * idleY, 1e-4);
  // Three more frames bring the fade to its full 0.5 s, which makes Idle current.
  runtime.RunFrames(3);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, SpeedParameterAndAnimatorSpeedScaleTheState) {
  runtime.Step();
  animator->Play("Run");
  animator->SetFloat("Speed", 2);
  animator->SetSpeed(0.5f);
  runtime.RunFrames(3);  // the Play frame enters at 0 and advances too
  // Each frame moves the clip 0.1 * 0.5 (animator) * 2 (state) = 0.1 s, so three frames give 0.3.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5);
  // The reported length is 1 s / 2 = 0.5 s. It counts the state's speed but not the animator's,
  // which would bring it back to 1.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f, 1e-6);
}

TEST_F(AnimatorTest, AnyStateTransitionAndNonLoopingExit) {
  runtime.Step();
  animator->SetTrigger("Jump");
  // The switch happens after times have advanced, so Jump starts this frame at 0 and moves from
  // the next one on.
  runtime.Step();
  EXPECT_TRUE(InState("Jump"));
  animator->SetTrigger("Jump");  // Jump may not restart itself
  runtime.Step();
  EXPECT_TRUE(InState("Jump"));
  // canTransitionToSelf is false, so the any-state transition is passed over and the trigger stays
  // set.
  EXPECT_TRUE(animator->GetBool("Jump"));
  // Left set, the trigger would start Jump again once Idle is current.
  animator->ResetTrigger("Jump");
  runtime.RunFrames(3);  // 0.4 s of the 0.5 s clip
  EXPECT_TRUE(InState("Jump"));
  // Scale runs from 1 to 2 over 0.5 s, so at 0.4 s it is 1 + 0.4 / 0.5 = 1.8.
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1.8f, 1e-5);
  // Jump reaches normalized time 1, its exit time. The transition has no conditions, so that alone
  // fires it.
  runtime.Step();  // the end of the clip is its exit time
  EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
  Time::SetTimeScale(0);
  runtime.RunFrames(2);
  // Exact equality works because a time scale of 0 makes each scaled delta 0. The default state is
  // entered all the same.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // The mode takes effect on the running state: two unscaled frames add 0.2 s while the time scale
  // stays 0.
  runtime.RunFrames(2);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
}

TEST_F(AnimatorTest, BehaviourCallbacksComeInOrder) {
  runtime.Step();
  runtime.Step();
  animator->SetTrigger("Run");
  runtime.Step();
  animator->SetBool("Grounded", false);
  // Run was entered at 0 in the previous frame, so the fifth of these frames is the one that
  // reaches 0.5.
  runtime.RunFrames(5);  // Run reaches 0.5: fade to Idle over 0.5 s
  runtime.RunFrames(5);
  // A state gets no Update in the frame that enters it, which is why frame 1 logs only idle.Enter
  // and the switch logs only Exit and Enter. During the fade both states update, the source first.
  // In the last frame the source exits before the destination updates, and it gets no Update of
  // its own.
  const std::vector<std::string> expected = {"idle.Enter", "idle.Update",                              // frames 1, 2
                                             "idle.Exit",  "run.Enter",                                // instant switch
                                             "run.Update", "run.Update",  "run.Update", "run.Update",  // 0.1 .. 0.4
                                             "idle.Enter", "run.Update",  // the fade begins at 0.5
                                             "run.Update", "idle.Update", "run.Update", "idle.Update",
                                             "run.Update", "idle.Update", "run.Update", "idle.Update",
                                             "run.Exit",   "idle.Update"};  // the fade ends
  EXPECT_EQ(journal, expected);
}

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingTimeZero) {
  // The events fall at 0, 0.5, 1.0 (time 0 of the second pass) and 1.5. The run stops on the last
  // one, so an event counts as soon as its time is reached.
  runtime.RunFrames(15);  // 1.5 s of the 1 s loop: in, out, in, out
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Breathe:in", "Breathe:out", "Breathe:in", "Breathe:out"}));
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
  std::vector<std::string> warnings;
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(text);
  });
  // Three different mistakes: a parameter that does not exist, one of another type, and an unknown
  // state.
  animator->SetTrigger("Fly");
  animator->SetFloat("Grounded", 1);  // a bool, not a float
  animator->Play("Swim");
  // Counted before any frame runs, so the warnings come from the calls themselves and not from the
  // next update.
  EXPECT_EQ(warnings.size(), 3u);
  runtime.Step();
  EXPECT_TRUE(InState("Idle"));
  // Grounded still has its default of true from the controller file.
  EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimatorTest, ControllerListsItsClips) {
  std::vector<std::pair<std::string, float>> clips;
  // The states refer to these clips as well, yet each must appear once and in file order. This
  // covers the duplicate check in AddState.
  for (const auto& clip : controller->AnimationClips()) clips.emplace_back(clip->Name(), clip->Length());
  EXPECT_EQ(clips,
            (std::vector<std::pair<std::string, float>>{{"IdleBob", 1.0f}, {"RunCycle", 1.0f}, {"JumpUp", 0.5f}}));
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
  runtime.Step();
  animator->SetEnabled(false);
  runtime.RunFrames(3);
  // One frame gave 0.1 and the three disabled ones add nothing. The current state can still be
  // queried while the animator is off.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5);
}

TEST(AnimatorControllerFile, BadControllersAreRefusedWithAnError) {
  Runtime runtime;
  std::vector<std::string> errors;
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(text);
  });
  const std::string state = R"({"name": "A"})";
  struct Row {
    const char* what;
    std::string text;
  };
  // Every text here is valid JSON, because json::parse below would throw on a syntax error. Each
  // row should break one rule only, so that a refusal points at the check it is named after.
  const std::vector<Row> rows = {
      {"not an object", "[1, 2]"},
      {"no states", R"({"states": []})"},
      {"duplicate state", R"({"states": [)" + state + "," + state + "]}"},
      {"unknown clip", R"({"states": [{"name": "A", "clip": "Nope"}]})"},
      {"unknown destination", R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})"},
      {"no condition, no exit time", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})"},
      {"unknown parameter",
       R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]})"},
      {"mode does not fit",
       R"({"parameters": [{"name": "F", "type": "Float"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]}]})"},
      {"bad parameter type", R"({"parameters": [{"name": "F", "type": "Double"}], "states": [{"name": "A"}]})"},
      {"unregistered behaviour", R"({"states": [{"name": "A", "behaviours": [{"type": "Ghost"}]}]})"},
      {"negative duration",
       R"({"states": [{"name": "A", "transitions": [{"to": "A", "hasExitTime": true, "duration": -1}]}]})"},
      {"wrong value type", R"({"states": [{"name": "A", "speed": "fast"}]})"},
      {"bad curve keys", R"({"clips": [{"name": "C", "curves": [{"property": "active", "keys": [[0]]}]}],
                            "states": [{"name": "A", "clip": "C"}]})"},
      {"bad default state", R"({"states": [)" + state + R"(], "defaultState": "B"})"},
  };
  for (const auto& row : rows) {
    errors.clear();
    // A fresh pointer for each row, so no earlier result can influence the null check.
    AnimatorControllerPtr out;
    EXPECT_FALSE(AnimatorController::FromJson(json::parse(row.text), "test", out)) << row.what;
    EXPECT_EQ(out, nullptr) << row.what;
    // Exactly one error: refusals must not be silent, and a clip error, as in the "bad curve keys"
    // row, must not be reported again by the controller parser.
    EXPECT_EQ(errors.size(), 1u) << row.what;
  }
  errors.clear();
  AnimatorControllerPtr out;
  // A file that cannot be opened follows the same contract as bad content: false and a single
  // error.
  EXPECT_FALSE(AnimatorController::LoadFromFile("/nonexistent/controller.json", out));
  EXPECT_EQ(errors.size(), 1u);
}

// A 1 s loop sliding the object from x 0 to 2; no name, so it takes its file's.
constexpr const char* kSlideController = R"({"clips": [{"name": "Slide", "length": 1, "loop": true,
  "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}]}],
  "states": [{"name": "Slide", "clip": "Slide"}]})";

// Writes one good controller and three other JSON files, each meeting a different exit of the
// resource loader: Settings has no "states", Broken has an empty list, and Garbled ends in the
// middle of the text.
class AnimatorResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteData("resources/Animations/Slide.json", kSlideController);
    world.WriteData("resources/Animations/Settings.json", R"({"volume": 0.5})");
    world.WriteData("resources/Animations/Broken.json", R"({"states": []})");
    world.WriteData("resources/Animations/Garbled.json", R"({"states": [)");
  }
  Testing::TestWorld world;
};

TEST_F(AnimatorResourceTest, ControllersLoadByResourcePathAndLeaveOtherJsonAlone) {
  Testing::LogCapture log;
  auto slide = Resources::Load<AnimatorController>("Animations/Slide");
  ASSERT_NE(slide, nullptr);
  // The file has no "name", so this is the last part of the resource path.
  EXPECT_EQ(slide->Name(), "Slide");
  ASSERT_EQ(slide->States().size(), 1u);
  // Compares pointers: a second load returns the same controller object.
  EXPECT_EQ(slide, Resources::Load<AnimatorController>("Animations/Slide")) << "one controller per path";
  // The requested type picks the loader, so one path can serve as a controller and as text.
  EXPECT_NE(Resources::Load<TextAsset>("Animations/Slide"), nullptr) << "the file is still readable as text";
  EXPECT_EQ(log.Count(LogType::Error), 0);

  struct Row {
    const char* path;
    const char* why;  // a fragment of the error
  };
  // The message shows which step refused. Settings is declined quietly by the controller loader,
  // so the resource system reports it just like a file that does not exist, while Broken and
  // Garbled carry the loader's own errors.
  const Row rows[] = {
      {"Animations/Settings", "Resource not found: Animations/Settings"},  // JSON of another kind
      {"Animations/Broken", "resource Animations/Broken: a controller needs at least one state"},
      {"Animations/Garbled", "Animations/Garbled is not valid JSON"},
      {"Animations/Missing", "Resource not found: Animations/Missing"},
      {"../Animations/Slide", "Refused resource path"},
  };
  for (const Row& row : rows) {
    // A new capture for each row, so a message from an earlier row cannot satisfy this one.
    Testing::LogCapture rowLog;
    EXPECT_EQ(Resources::Load<AnimatorController>(row.path), nullptr) << row.path;
    EXPECT_TRUE(rowLog.Contains(row.why)) << row.path;
  }
}

TEST_F(AnimatorResourceTest, SceneFilesPlaceAnimatorsWithTheirControllers) {
  world.WriteData("scenes/Level.json", R"({"objects": [
    {"name": "Slider", "components": [{"type": "Animator", "runtimeAnimatorController": "Animations/Slide",
                                       "speed": 0.5, "updateMode": "UnscaledTime"}]},
    {"name": "Unbound", "position": [3, 0, 0],
     "components": [{"type": "Animator", "runtimeAnimatorController": "Animations/Missing"}]}]})");
  Testing::LogCapture log;
  // The scene must load even though one of its animators names a missing controller; that is
  // logged, and the animator stays without one.
  ASSERT_NE(SceneManager::LoadSceneNow("Level"), nullptr);
  EXPECT_TRUE(log.Contains("Animations/Missing"));

  auto* slider = GameObject::Find("Slider");
  auto* animator = slider->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Holds because both loads of the path yield the same object, so animators placed by scenes
  // share their controller.
  EXPECT_EQ(animator->RuntimeAnimatorController(), Resources::Load<AnimatorController>("Animations/Slide"));
  EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
  EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
  EXPECT_EQ(GameObject::Find("Unbound")->GetComponent<Animator>()->RuntimeAnimatorController(), nullptr);

  // Unscaled time at half speed: 1.2 s of frames is 0.6 s into the clip, despite the pause.
  Time::SetTimeScale(0);
  world.runtime().RunFor(1.2);
  // The slide covers 2 units in 1 s, so 0.6 s gives x = 1.2. The tolerance of 0.05 equals 0.025 s
  // of clip, or 0.05 s of unscaled time at half speed, which leaves room for RunFor ending on a
  // whole frame.
  EXPECT_NEAR(slider->GetTransform()->LocalPosition().x, 1.2f, 0.05f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Slide"));
  // x is still the 3 from the scene file, so an animator without a controller leaves the transform
  // as it was placed.
  EXPECT_FLOAT_EQ(GameObject::Find("Unbound")->GetTransform()->LocalPosition().x, 3) << "no controller, no pose";
}

}  // namespace
