// Calls bound to UI events in a data file: a click, a toggle's and a slider's new value and
// an input field's end of editing reach the named method of the named component, and a call
// that names something unknown is reported where it is while the rest of the file loads.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"

namespace Engine::UI {
namespace {

// What the bound methods were called with.
class CallRecorder : public Behaviour {
 public:
  int pings = 0;
  int count = 0;
  // Starts true because the Sound toggle is on in the scene: the click turns it off, so a
  // delivered false shows as a change.
  bool flag = true;
  float level = 0;
  std::string name;
  void Ping() { ++pings; }
  void SetCount(int value) { count = value; }
  void SetFlag(bool value) { flag = value; }
  void SetLevel(float value) { level = value; }
  // Returns a value, unlike the other recorded methods, so the bindings also cover a method whose
  // result the event has no use for.
  bool SetName(const std::string& value) {
    name = value;
    return true;
  }
  // Binds without complaint when the scene loads and throws only when invoked, which separates
  // errors in a running call from errors in the file.
  void Fail() { throw std::runtime_error("out of order"); }
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};

// The strings are the names a data file's "method" entries are matched against, so they must agree
// with the scenes below. The methods belong to CallRecorder alone: asking for Ping through its
// base Behaviour is one of the expected errors.
const bool CallRecorder::registered = TypeBuilder<CallRecorder>("CallRecorder")
                                          .Base<Behaviour>()
                                          .Method("Ping", &CallRecorder::Ping)
                                          .Method("SetCount", &CallRecorder::SetCount)
                                          .Method("SetFlag", &CallRecorder::SetFlag)
                                          .Method("SetLevel", &CallRecorder::SetLevel)
                                          .Method("SetName", &CallRecorder::SetName)
                                          .Method("Fail", &CallRecorder::Fail)
                                          .Done();

// Widgets at the canvas's lower left, in canvas units (1 unit = 1 pixel at 640 x 360).
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Recorder", "components": [{"type": "CallRecorder"}]},
  {"name": "Canvas", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [
    {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 300], "sizeDelta": [100, 40]},
        {"type": "Image", "imageType": "Sliced"},
        {"type": "Button", "onClick": [
          {"target": "Recorder", "component": "Nonesuch", "method": "Ping"},
          {"target": "Recorder", "component": "CallRecorder", "method": "Pong"},
          {"target": "Nowhere", "component": "CallRecorder", "method": "Ping"},
          {"target": "Recorder", "component": "CallRecorder", "method": "SetCount", "argument": "seven"},
          {"target": "Recorder", "component": "CallRecorder", "method": "Ping", "argument": 1},
          {"target": "Recorder", "component": "CallRecorder", "method": "SetLevel"},
          {"target": "Recorder", "component": "CallRecorder", "method": "Fail"},
          {"target": "Recorder", "component": "Behaviour", "method": "Ping"},
          {"target": "Recorder", "component": "CallRecorder", "method": "SetCount", "argument": 7}]}]},
    {"name": "Sound", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 240], "sizeDelta": [40, 40]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": true, "onValueChanged": [
          {"target": "Recorder", "component": "CallRecorder", "method": "SetFlag"}]}]},
    {"name": "Volume", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "maxValue": 10, "onValueChanged": [
          {"target": "Recorder", "component": "CallRecorder", "method": "SetLevel"},
          {"target": "Recorder", "component": "CallRecorder", "method": "SetCount", "argument": 3}]}]},
    {"name": "Name", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 180], "sizeDelta": [200, 40]},
        {"type": "Image"},
        {"type": "InputField", "onEndEdit": [
          {"target": "Recorder", "component": "CallRecorder", "method": "SetName"}]}]},
    {"name": "Broken", "components": [{"type": "Button", "onClick": {"target": "Recorder"}}]},
    {"name": "After", "components": [{"type": "RectTransform"}]}
  ]}
]})";

// Writes the scene files in the constructor and leaves loading to each test, so a test can add
// files or load another scene first. The world is declared before the log, so it is constructed
// first and destroyed last.
class BoundEventsTest : public ::testing::Test {
 protected:
  BoundEventsTest() {
    world.WriteData("build-list.json", R"({"scenes": ["Bound"]})");
    world.WriteData("scenes/Bound.json", kScene);
  }
  // Fills in the recorder pointer, so tests that use it must call this first. The function returns
  // void because ASSERT_NE needs that; a failed assertion leaves Load early but does not end the
  // calling test.
  void Load() {
    ASSERT_NE(SceneManager::LoadSceneNow("Bound"), nullptr);
    world.runtime().Step();
    recorder = GameObject::Find("Recorder")->GetComponent<CallRecorder>();
  }
  // Simulated clicks and typing are queued and take effect over later frames. This steps until the
  // queue is empty, then runs one more frame before the test checks results.
  void Settle() {
    while (UIAutomation::HasPendingInput()) world.runtime().Step();
    world.runtime().Step();
  }
  template <typename T>
  T* Get(const char* path) {
    // The path must name an object in the loaded scene, since the result of Find is used directly.
    return GameObject::Find(path)->GetComponent<T>();
  }
  Testing::TestWorld world;
  Testing::LogCapture log;
  CallRecorder* recorder = nullptr;
};

TEST_F(BoundEventsTest, EachWidgetEventCallsItsBoundMethods) {
  Load();
  ASSERT_TRUE(UIAutomation::Click("Canvas/Play"));
  Settle();
  EXPECT_EQ(recorder->count, 7);  // the good call after the bad ones in the same list
  // All four Ping entries in the list are rejected when the scene loads: unknown component,
  // unknown object, an argument Ping does not take, and a lookup on Behaviour. None is left to run
  // on the click.
  EXPECT_EQ(recorder->pings, 0);
  // The exception is caught for each call and logged with its text. SetCount with 7 comes after
  // Fail in the list, so the 7 above also proves that a throwing call does not stop the ones
  // behind it.
  EXPECT_TRUE(log.Contains("Bound call Fail on 'Recorder' threw: out of order"));

  ASSERT_TRUE(UIAutomation::Click("Canvas/Sound"));
  Settle();
  // The file gives SetFlag no "argument", so the call receives what the event carries: true in the
  // scene, false after this click.
  EXPECT_FALSE(recorder->flag);  // the toggle's own value

  // Needs no Settle: setting the value from code raises the event before SetValue returns. Both
  // bound calls run, one taking the event's 4 and the other its fixed argument, which moves count
  // from 7 to 3.
  Get<Slider>("Canvas/Volume")->SetValue(4);
  EXPECT_FLOAT_EQ(recorder->level, 4);
  EXPECT_EQ(recorder->count, 3);  // the file's argument, not the slider's value

  ASSERT_TRUE(UIAutomation::Type("Canvas/Name", "Ada"));
  Settle();
  EXPECT_EQ(recorder->name, "Ada");
}

// Only loads the scene and never clicks, so each message checked here must come from loading. The
// scene holds one bad entry for each kind of mistake.
TEST_F(BoundEventsTest, UnknownNamesAreReportedWithFileObjectAndFieldAndTheRestLoads) {
  Load();
  // Prefix shared by the errors of the Play button: the scene, the full path of the object, and
  // the component with its field. The Broken button has another path, so its line is spelled out
  // in full.
  const std::string at = "scene Bound (object 'Canvas/Play', field 'Button.onClick'): bound event: ";
  const std::string expected[] = {
      at + "unknown component type 'Nonesuch'",
      at + "unknown method 'Pong' of CallRecorder",
      at + "no object 'Nowhere' in this file",
      at + "the argument of CallRecorder.SetCount must be an int",
      at + "CallRecorder.Ping takes no argument",
      at + "CallRecorder.SetLevel takes a float, the event gives no argument and the call no \"argument\"",
      at + "unknown method 'Ping' of Behaviour",
      "scene Bound (object 'Canvas/Broken', field 'Button.onClick'): bound event: expected a list of calls",
  };
  // Streaming the line into the expectation names the missing message when one of the checks
  // fails.
  for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line)) << line;
  // The Image shares its object with the faulty Button, so its Sliced setting shows that the
  // errors did not cost the object its other components.
  EXPECT_EQ(Get<Button>("Canvas/Play")->GetGameObject()->GetComponent<Image>()->GetType(), Image::Type::Sliced);
  // After follows Broken in the file, so finding it shows that loading went on past a field of the
  // wrong shape.
  EXPECT_NE(GameObject::Find("Canvas/After"), nullptr);
}

// A copy of a live hierarchy calls the copies of the targets inside it and the same objects
// outside it.
TEST_F(BoundEventsTest, ACopiedHierarchyBindsToTheCopiedTargets) {
  // The button has one target inside the hierarchy to be copied, its own parent Pair, and one
  // outside it, Recorder. The two must be treated differently by the copy.
  world.WriteData("scenes/Pair.json", R"({"objects": [
    {"name": "Recorder", "components": [{"type": "CallRecorder"}]},
    {"name": "Pair", "components": [{"type": "CallRecorder"}], "children": [
      {"name": "Press", "components": [{"type": "Button", "onClick": [
        {"target": "Pair", "component": "CallRecorder", "method": "Ping"},
        {"target": "Recorder", "component": "CallRecorder", "method": "Ping"}]}]}]}]})");
  ASSERT_NE(SceneManager::LoadSceneNow("Pair"), nullptr);
  GameObject* original = GameObject::Find("Pair");
  GameObject* copy = Instantiate(*original);
  // Press is reached from the copy's transform because the original has a child of the same name.
  // Calling it directly needs no canvas, event system or frame step.
  copy->GetTransform()->Find("Press")->GetGameObject()->GetComponent<Button>()->Press();
  // One press gives one ping to the copy and one to the shared Recorder. The original's 0 shows
  // that the inner target was redirected rather than called as well.
  EXPECT_EQ(copy->GetComponent<CallRecorder>()->pings, 1);
  EXPECT_EQ(original->GetComponent<CallRecorder>()->pings, 0);
  EXPECT_EQ(GameObject::Find("Recorder")->GetComponent<CallRecorder>()->pings, 1);
}

// The bound calls outlive their target here. Fail is among them and would log "threw" if it ran,
// so the absence of that word shows the call was skipped.
TEST_F(BoundEventsTest, ACallToADestroyedTargetIsSkipped) {
  Load();
  // Must come after Load, so that the calls are already bound to the object. The fixture's
  // recorder pointer may not be used from here on, which is why the check reads the log.
  Object::DestroyImmediate(GameObject::Find("Recorder"));
  ASSERT_TRUE(UIAutomation::Click("Canvas/Play"));
  Settle();
  EXPECT_FALSE(log.Contains("threw"));
}

}  // namespace
}  // namespace Engine::UI
