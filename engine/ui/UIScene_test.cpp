// A data-file UI scene driven the way scenario steps drive it: taps by object path through
// the pointer raycast, typing into an input field, drags, and reading texts back.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {
namespace {

// Counts clicks of a button into a label, as a game script would.
class ClickCounter : public Behaviour {
 public:
  // The scene file fills both references by object path. Start uses button and Count uses label
  // without a null check, so any scene holding this component must set the two fields.
  Ref<Button> button;
  Ref<Text> label;
  int clicks = 0;
  static const bool registered;

 protected:
  // No further callbacks are requested. Start is still needed, because it alone connects Count to
  // the button.
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Start() override { button->OnClick().Add(Delegate<void()>(this, &ClickCounter::Count)); }

 private:
  void Count() {
    ++clicks;
    // The number sits inside bold tags, so the test's search for "Clicks: 1" can match only the
    // visible text, not this raw string.
    label->SetText("Clicks: <b>" + std::to_string(clicks) + "</b>");
  }
};

// Registration happens during static initialization, so the type name is known before any test
// loads a scene. The clicks field is not listed, which means scene data cannot set it and it
// starts at 0.
const bool ClickCounter::registered = TypeBuilder<ClickCounter>("ClickCounter")
                                          .Base<Behaviour>()
                                          .Field("button", &ClickCounter::button)
                                          .Field("label", &ClickCounter::label)
                                          .Done();

// Rectangles anchored at the panel's lower-left corner: [x, y] of their lower-left, [w, h].
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Canvas", "components": [
      {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1},
      {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]},
      {"type": "GraphicRaycaster"},
      {"type": "ClickCounter", "button": "Canvas/Panel/Button", "label": "Canvas/Panel/Status"}],
   "children": [
    {"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#202020FF"}],
     "children": [
      {"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [20, 300], "sizeDelta": [120, 40]},
          {"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "Play", "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"name": "Status", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [160, 300], "sizeDelta": [200, 40]},
          {"type": "Text", "text": "Clicks: 0", "raycastTarget": false}]},
      {"name": "Sound", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [20, 240], "sizeDelta": [40, 40]},
          {"type": "Image"}, {"type": "Toggle", "isOn": true, "graphic": "Canvas/Panel/Sound/Check"}],
       "children": [{"name": "Check", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]},
          {"type": "Image", "raycastTarget": false}]}]},
      {"name": "Volume", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [20, 180], "sizeDelta": [200, 20]},
          {"type": "Image"},
          {"type": "Slider", "maxValue": 100, "wholeNumbers": true, "value": 50,
           "handleRect": "Canvas/Panel/Volume/Area/Handle"}],
       "children": [{"name": "Area", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Handle", "components": [
            {"type": "RectTransform", "sizeDelta": [10, 0]}, {"type": "Image"}]}]}]},
      {"name": "Name", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [20, 120], "sizeDelta": [200, 30]},
          {"type": "Image"},
          {"type": "InputField", "contentType": "Name", "characterLimit": 12,
           "textComponent": "Canvas/Panel/Name/Text", "placeholder": "Canvas/Panel/Name/Hint"}],
       "children": [
        {"name": "Text", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "raycastTarget": false}]},
        {"name": "Hint", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "Your name", "raycastTarget": false}]}]},
      {"name": "List", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [400, 20], "sizeDelta": [200, 100]},
          {"type": "Image"}, {"type": "RectMask2D"},
          {"type": "ScrollRect", "content": "Canvas/Panel/List/Content", "horizontal": false,
           "movementType": "Clamped", "inertia": false}],
       "children": [{"name": "Content", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
          {"type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": true, "childForceExpandHeight": false,
           "childControlWidth": true},
          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
         "children": [
          {"name": "Item1", "components": [{"type": "Text", "text": "First"}, {"type": "LayoutElement", "preferredHeight": 40}]},
          {"name": "Item2", "components": [{"type": "Text", "text": "Second"}, {"type": "LayoutElement", "preferredHeight": 40}]},
          {"name": "Item3", "components": [{"type": "Text", "text": "Third"}, {"type": "LayoutElement", "preferredHeight": 40}]},
          {"name": "Item4", "components": [{"type": "Text", "text": "Fourth"}, {"type": "LayoutElement", "preferredHeight": 40}]}]}]},
      {"name": "Blocker", "active": false, "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": [0, 0, 0, 0.5]}]}
    ]}]}
]})";

// Loads the Menu scene into a new world for each test, so toggled, dragged or typed state never
// carries over. The order matters: options shape the world, the constructor writes the data files,
// and only then does SetUp load the scene and run a frame.
class UISceneTest : public ::testing::Test {
 protected:
  // Static because it is called from the constructor's initializer list, before world exists.
  static RuntimeOptions Options() {
    RuntimeOptions options;
    // 1280/640 and 720/360 both give 2, so width and height agree on the scale. A screen of
    // another shape would break the pixel positions used in the tests.
    options.application.screenWidth = 1280;  // twice the reference: canvas units are 2 pixels
    options.application.screenHeight = 720;
    return options;
  }
  UISceneTest() : world(Options()) {
    world.WriteData("build-list.json", R"({"scenes": ["Menu"]})");
    world.WriteData("scenes/Menu.json", kScene);
  }
  void SetUp() override {
    // The load is asserted in SetUp rather than in the constructor because a fatal failure here
    // makes gtest skip the test body, which would otherwise use objects that do not exist.
    ASSERT_NE(SceneManager::LoadSceneNow("Menu"), nullptr);
    // One frame lets ClickCounter subscribe to its button and gives every rectangle its laid-out
    // place before a test aims at it.
    world.runtime().Step();
  }
  // Scripted input is queued and consumed over several frames, so results may be read only after
  // the queue has drained. The additional frame lets the effects of the last event reach the
  // layout and the visuals.
  void Settle() {
    while (UIAutomation::HasPendingInput()) world.runtime().Step();
    world.runtime().Step();
  }
  template <typename T>
  T* Get(const char* path) {
    // A path that finds nothing and an object without a T both give null.
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  Testing::TestWorld world;
};

TEST_F(UISceneTest, ClicksReachTheButtonThroughTheRaycast) {
  // The label stretches over the whole button but is not a raycast target, so the hit lands on the
  // button's own image.
  ASSERT_TRUE(UIAutomation::Click("Canvas/Panel/Button"));
  Settle();
  EXPECT_TRUE(UIAutomation::TextContains("Canvas/Panel/Status", "Clicks: 1"));
  std::string label;
  // The button object has no Text of its own, so "Play" has to come from its Label child.
  ASSERT_TRUE(UIAutomation::ReadText("Canvas/Panel/Button", label));
  EXPECT_EQ(label, "Play");
  Vector2 center;
  ASSERT_TRUE(UIAutomation::ScreenCenter(GameObject::Find("Canvas/Panel/Button"), center));
  // In canvas units the button starts at (20, 300) and measures 120 by 40, so its center is (80,
  // 320). Doubled to pixels that is (160, 640), with y counted up from the bottom.
  EXPECT_EQ(center, Vector2(2 * (20 + 60), 2 * (300 + 20)));
}

TEST_F(UISceneTest, ACoveredOrHiddenButtonCannotBeClicked) {
  Testing::LogCapture log;
  // Blocker starts inactive and is reached through its parent's transform instead of by a full
  // path. As the panel's last child, stretched to its edges, it lies over the button once it is
  // active.
  GameObject::Find("Canvas/Panel")->GetTransform()->Find("Blocker")->GetGameObject()->SetActive(true);
  EXPECT_FALSE(UIAutomation::Click("Canvas/Panel/Button"));
  Settle();
  // The frames run by Settle show that a refused click queued nothing that could arrive later. The
  // counter is read directly, as the label would only change on a click.
  EXPECT_EQ(Get<ClickCounter>("Canvas")->clicks, 0);
  EXPECT_TRUE(log.Contains("covered by 'Blocker'"));

  GameObject::Find("Canvas/Panel/Button")->SetActive(false);
  // The blocker is still active here, yet the expected message is about the missing object: the
  // path is resolved before anything is tested for cover.
  EXPECT_FALSE(UIAutomation::Click("Canvas/Panel/Button"));
  EXPECT_TRUE(log.Contains("no active object at 'Canvas/Panel/Button'"));
}

TEST_F(UISceneTest, ToggleSliderAndInputFieldTakeTapsDragsAndTyping) {
  auto* toggle = Get<Toggle>("Canvas/Panel/Sound");
  ASSERT_TRUE(toggle->IsOn());
  // The check mark over the toggle ignores raycasts, so the tap reaches the toggle's own image.
  ASSERT_TRUE(UIAutomation::Click("Canvas/Panel/Sound"));
  Settle();
  EXPECT_FALSE(toggle->IsOn());

  auto* slider = Get<Slider>("Canvas/Panel/Volume");
  EXPECT_FLOAT_EQ(slider->Value(), 50);
  // Screen pixels: the slider runs from x 40 to 440 at y 380.
  UISystem::Get().Scripted().Drag({240, 380}, {340, 380}, 4);
  Settle();
  // The drag starts at x 240, the handle's center at value 50, so grabbing it causes no jump. It
  // then covers 100 of the track's 400 pixels, a quarter of the 0 to 100 range: 50 + 25 = 75.
  EXPECT_FLOAT_EQ(slider->Value(), 75);

  ASSERT_TRUE(UIAutomation::Type("Canvas/Panel/Name", "ada lovelace the first"));
  Settle();
  auto* field = Get<InputField>("Canvas/Panel/Name");
  // Each word gets a capital, and "Ada Lovelace" is exactly 3 + 1 + 8 = 12 characters, so the rest
  // of the typed text is dropped.
  EXPECT_EQ(field->GetText(), "Ada Lovelace");  // name rules and the 12-character limit
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(UIAutomation::TextContains("Canvas/Panel/Name", "Ada Lovelace"));
  // The hint is hidden by disabling its Text component, not its object, which is why the path
  // still finds it.
  EXPECT_FALSE(GameObject::Find("Canvas/Panel/Name/Hint")->GetComponent<Text>()->Enabled());
}

TEST_F(UISceneTest, TheScrollListIsLaidOutAndDraggedWithinItsEnds) {
  auto* scroll = Get<ScrollRect>("Canvas/Panel/List");
  RectTransform* content = scroll->Content();
  // The scene gives the content no height. The 190 comes from the layout group's four items and
  // three gaps, applied by the size fitter.
  EXPECT_FLOAT_EQ(content->Height(), 4 * 40 + 3 * 10);
  // Position 1 is the top of the list and 0 the bottom.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // Names the frontmost object under a screen point, or gives an empty string when nothing is hit.
  auto top = [](Vector2 point) {
    const auto hits = EventSystem::Current()->RaycastAll(point);
    return hits.empty() ? std::string() : hits.front().Name();
  };
  // Pixel (1000, 200) is canvas point (500, 100). The list spans y 20 to 120 and its first item
  // takes the upper 40 units, 80 to 120.
  EXPECT_EQ(top({1000, 2 * 100}), "Item1");
  // Canvas y 10 lies below the list's lower edge at 20. Item3 spans 20 down to -20, so without the
  // mask it would be the hit.
  EXPECT_EQ(top({1000, 2 * 10}), "Panel");  // the third item reaches there, but outside the list's mask
  UISystem::Get().Scripted().Drag({1000, 100}, {1000, 300}, 4);  // up by 100 canvas units
  Settle();
  // The drag asks for 100 units but only 90 are left to scroll, so clamped movement stops there.
  // With inertia off, the frames run by Settle add no drift.
  EXPECT_NEAR(content->AnchoredPosition().y, 90, 1e-3f);  // the far end: 190 - 100 of list
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

// Uses its own world instead of the fixture, which would load the Menu scene. Bad values must
// neither fail the load nor stop later frames.
TEST(UISceneBadDataTest, BadValuesAreReportedAndLeftSafe) {
  Testing::TestWorld world;
  world.WriteData("build-list.json", R"({"scenes": ["Broken"]})");
  world.WriteData("scenes/Broken.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas", "renderMode": "Sideways", "sortingOrder": 99999},
                                      {"type": "GraphicRaycaster"}],
     "children": [
      {"name": "Grid", "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount",
                                       "constraintCount": -3, "cellSize": [0, -5]}],
       "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]}]},
      {"name": "Slider", "components": [{"type": "Slider", "minValue": 10, "maxValue": 1, "value": "high"}]},
      {"name": "Label", "components": [{"type": "Text", "fontSize": -4, "text": "<size=99999>x</size><b>", "alignment": 42}]}
    ]}]})");
  // Capturing starts before the load so that messages logged while the components are read are
  // caught too.
  Testing::LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Broken"), nullptr);
  // Running frames puts the bad values through layout as well, including the grid's negative
  // column count and cell height.
  world.runtime().RunFrames(2);
  EXPECT_TRUE(log.Contains("Sideways"));
  EXPECT_TRUE(log.Contains("clamped"));
  EXPECT_TRUE(log.Contains("font size must be positive"));
  EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Canvas>()->SortingOrder(), Canvas::kMaxSortingOrder);
  // With the limits reversed (10 to 1) and a value that is not a number, the slider ends at its
  // minValue.
  EXPECT_FLOAT_EQ(GameObject::Find("Canvas/Slider")->GetComponent<Slider>()->Value(), 10);
  auto* label = GameObject::Find("Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(label->FontSize(), 14);
  // The oversized size tag is refused and stays as literal text, while the unclosed bold tag is
  // accepted as markup and disappears.
  EXPECT_EQ(label->VisibleText(), "<size=99999>x</size>");
  // The first run sits one font size, 14 units, below the top edge, so the unknown alignment 42
  // still places the text at the top.
  EXPECT_FLOAT_EQ(label->Layout().runs.at(0).position.y, label->GetRectTransform()->GetRect().YMax() - 14);
}

}  // namespace
}  // namespace Engine::UI
