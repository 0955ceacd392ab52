// The layout pass lays a canvas out only after something in its tree changed: never again
// for a static window, once for each kind of change, and the result is what a full layout of
// the tree gives. Changes in Update are laid out before drawing, changes before input before
// the pointer raycast.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

// A window: a column of rows under a panel, a free badge beside it, and a second panel.
class LayoutPassTest : public UITest {
 public:
  using UITest::MakeImage;
  using UITest::runtime;

 protected:
  // Builds the window and lets it settle, so each test starts from a canvas with no pending
  // layout. The caption and the icon both come from MakeImage; the caption's Image is removed at
  // once so that its Text is the graphic left on the object.
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    panel = MakeImage("Panel", canvas, {100, 100}, {300, 400});
    column = panel->AddComponent<VerticalLayoutGroup>();
    // Rows take their preferred heights and share out no leftover space: the row becomes 50 high
    // from its LayoutElement, not the 10 passed to MakeImage.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    row = MakeImage("Row", panel, {0, 0}, {100, 10});
    element = row->AddComponent<LayoutElement>();
    element->SetPreferredHeight(50);
    GameObject* caption = MakeImage("Caption", panel, {0, 0}, {100, 10});
    Object::DestroyImmediate(caption->GetComponent<Image>());
    label = caption->AddComponent<Text>();
    label->SetText("Hello");
    icon = MakeImage("Icon", panel, {0, 0}, {100, 10})->GetComponent<Image>();
    badge = MakeImage("Badge", canvas, {500, 500}, {40, 40});
    other = MakeImage("Other", canvas, {600, 100}, {200, 200});
    other->AddComponent<VerticalLayoutGroup>();
    // Uses up the layouts caused by the construction above; otherwise the first count read in a
    // test could still rise by itself.
    runtime.RunFrames(3);
  }

  // A running total, so tests compare two readings and never expect an absolute number.
  static int Builds() { return UISystem::Get().LayoutBuilds(); }

  // Every rectangle under the canvas: size and position in the canvas.
  std::vector<float> Rectangles() const {
    // Four floats for each rectangle, x and y of two opposite corners, in tree order. Two
    // snapshots can be compared directly only while the tree keeps its objects and their order.
    std::vector<float> out;
    for (RectTransform* rt : canvas->GetComponentsInChildren<RectTransform>(true)) {
      const auto corners = rt->GetWorldCorners();
      for (const Vector3& c : {corners[0], corners[2]}) out.insert(out.end(), {c.x, c.y});
    }
    return out;
  }

 public:
  // Public because the lambdas in kChanges are not members and reach the window through a
  // LayoutPassTest reference; the using declarations above open MakeImage and runtime for the same
  // reason.
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  VerticalLayoutGroup* column = nullptr;
  GameObject* row = nullptr;
  LayoutElement* element = nullptr;
  Text* label = nullptr;
  Image* icon = nullptr;
  GameObject* badge = nullptr;
  GameObject* other = nullptr;
};

// Idle frames, a forced update and setters given the value already held must all leave the build
// count alone.
TEST_F(LayoutPassTest, StaticWindowIsNotLaidOutAgain) {
  const int builds = Builds();
  runtime.RunFrames(10);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Builds(), builds);
  label->SetText("Hello");  // the same text again is no change
  // Writes back the spacing just read, so the setter has to compare values and not mark the canvas
  // on every call.
  column->SetSpacing(column->Spacing());
  runtime.RunFrames(2);
  EXPECT_EQ(Builds(), builds);
}

// One parameter of LayoutChangeTest. The layout caused by `apply` is the one counted; `prepare`
// sets up a state the change needs, such as a disabled component to enable, and does nothing by
// default, so entries may leave it out.
struct Change {
  std::string name;
  std::function<void(LayoutPassTest&)> apply;
  std::function<void(LayoutPassTest&)> prepare = [](LayoutPassTest&) {};  // stepped before counting
};
// Google Test finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class LayoutChangeTest : public LayoutPassTest, public ::testing::WithParamInterface<Change> {};

// Runs for each entry of kChanges: prepare, settle, count, apply, count again, then compare the
// result with a forced full rebuild.
TEST_P(LayoutChangeTest, IsLaidOutOnceAndAsAFullLayoutWould) {
  GetParam().prepare(*this);
  // Absorbs the layouts that `prepare` caused, so that the count below starts from a settled
  // canvas.
  runtime.RunFrames(2);
  const int builds = Builds();
  GetParam().apply(*this);
  runtime.RunFrames(2);  // a destroyed component goes at the end of the first frame
  EXPECT_EQ(Builds(), builds + 1);
  // More frames without a change: the rectangles written by the layout itself must not mark the
  // canvas again.
  runtime.RunFrames(3);
  EXPECT_EQ(Builds(), builds + 1);

  // Taken before the forced rebuild, which overwrites the same rectangles. The floats must match
  // exactly, so a rectangle that the normal pass left stale shows up as a difference.
  const std::vector<float> incremental = Rectangles();
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(canvas));
  EXPECT_EQ(Rectangles(), incremental);
}

// A 20 x 64 part of a 64 x 64 texture. Its height gives the icon a preferred height of 64.
std::shared_ptr<Engine::Sprite> TallSprite() {
  return Engine::Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 20, 64});
}

// To cover a new kind of change, add an entry here. Its name becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
const Change kChanges[] = {
    {"MoveRect",
     [](LayoutPassTest& t) {
       // No layout group places the badge, yet moving it still has to count as one change of the
       // canvas.
       RectTransform::Of(t.badge)->SetAnchoredPosition({520, 480});
     }},
    {"MoveTransform",
     [](LayoutPassTest& t) {
       // Moves the same badge through its Transform and not through RectTransform's setters, a
       // second way to change a rectangle.
       t.badge->GetTransform()->Translate({5, 0, 0});
     }},
    {"ResizeRect",
     [](LayoutPassTest& t) {
       RectTransform::Of(t.panel)->SetSizeDelta({320, 380});
     }},
    {"StretchRect", [](LayoutPassTest& t) { RectTransform::Of(t.badge)->Stretch(); }},
    {"ChangeText", [](LayoutPassTest& t) { t.label->SetText("Hello\nagain\nand again"); }},
    {"ChangeFontSize", [](LayoutPassTest& t) { t.label->SetFontSize(30); }},
    {"ChangeSprite", [](LayoutPassTest& t) { t.icon->SetSprite(TallSprite()); }},
    {"ChangeImageType", [](LayoutPassTest& t) { t.icon->SetType(Image::Type::Sliced); },
     [](LayoutPassTest& t) { t.icon->SetSprite(TallSprite()); }},
    {"ChangeSpacing", [](LayoutPassTest& t) { t.column->SetSpacing(12); }},
    {"ChangePadding",
     [](LayoutPassTest& t) {
       t.column->SetPadding({5, 5, 20, 0});
     }},
    {"ChangePreferredHeight", [](LayoutPassTest& t) { t.element->SetPreferredHeight(80); }},
    {"IgnoreLayout", [](LayoutPassTest& t) { t.element->SetIgnoreLayout(true); }},
    {"ReorderSiblings", [](LayoutPassTest& t) { t.row->GetTransform()->SetAsLastSibling(); }},
    {"ReparentWithinCanvas",
     [](LayoutPassTest& t) { t.row->GetTransform()->SetParent(t.other->GetTransform(), false); }},
    {"ReparentOutOfCanvas", [](LayoutPassTest& t) { t.row->GetTransform()->SetParent(nullptr, false); }},
    {"ReparentIntoCanvas",
     [](LayoutPassTest& t) { GameObject::Find("Loose")->GetTransform()->SetParent(t.panel->GetTransform(), false); },
     [](LayoutPassTest&) {
       // Made in `prepare`, so creating it is not counted. The change then looks it up by name,
       // since the two lambdas share only the fixture.
       GameObject* loose = GameObject::Create("Loose");  // laid out nowhere: under no canvas
       RectTransform::Ensure(loose)->SetSizeDelta({80, 30});
       loose->AddComponent<LayoutElement>()->SetPreferredHeight(30);
     }},
    {"AddComponent",
     [](LayoutPassTest& t) { t.icon->GetGameObject()->AddComponent<LayoutElement>()->SetMinHeight(70); }},
    {"AddFitter",
     [](LayoutPassTest& t) {
       t.badge->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
     }},
    {"RemoveComponent", [](LayoutPassTest& t) { Object::Destroy(t.element); }},
    {"DisableComponent", [](LayoutPassTest& t) { t.element->SetEnabled(false); }},
    {"EnableComponent", [](LayoutPassTest& t) { t.element->SetEnabled(true); },
     [](LayoutPassTest& t) { t.element->SetEnabled(false); }},
    {"ActivateObject", [](LayoutPassTest& t) { t.row->SetActive(true); },
     [](LayoutPassTest& t) { t.row->SetActive(false); }},
    {"DisableGraphic", [](LayoutPassTest& t) { t.label->SetEnabled(false); }},
    {"DeactivateObject", [](LayoutPassTest& t) { t.row->SetActive(false); }},
    {"DestroyObject", [](LayoutPassTest& t) { Object::Destroy(t.row); }},
    {"AddObject",
     [](LayoutPassTest& t) {
       // MakeImage parents, sizes, places and adds a component, all between two frames, and
       // together that must cost one layout.
       t.MakeImage("Extra", t.panel, {0, 0}, {100, 25});
     }},
    {"ResizeScreen", [](LayoutPassTest&) { Screen::SetSize(1024, 768); }},
    {"SetSafeArea",
     [](LayoutPassTest&) {
       // On the 1280 x 720 screen this leaves a margin of 40 at the bottom and, as 720 - 680, 40
       // at the top.
       Screen::SetSafeArea({0, 40, 1280, 640});
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

// Changes the row's height in Update, as a game script would.
class Grower : public Behaviour {
 public:
  // Set by the test right after AddComponent, before the first Update reads it.
  LayoutElement* element = nullptr;

 protected:
  unsigned Callbacks() const override { return kUpdate; }
  // Adds 10 on each call, so a layout that came one frame late would be seen as a height 10 too
  // small.
  void Update() override { element->SetPreferredHeight(element->PreferredHeight() + 10); }
};

// Reads the row's height in the Render stage of the same frame in which Grower changed it; the two
// agree only if layout runs between Update and Render.
TEST_F(LayoutPassTest, ChangeInUpdateIsLaidOutBeforeDrawing) {
  float heightWhenDrawn = 0;
  runtime.AddStageHandler(FrameStage::Render, [&] { heightWhenDrawn = RectTransform::Of(row)->Height(); });
  row->AddComponent<Grower>()->element = element;
  runtime.Step();  // Start
  for (int frame = 0; frame < 3; ++frame) {
    runtime.Step();
    EXPECT_EQ(heightWhenDrawn, element->PreferredHeight()) << "frame " << frame;
  }
}

// The tap lands on the button only if the new height is laid out before the pointer is tested
// against the old rectangles.
TEST_F(LayoutPassTest, ChangeBeforeInputIsLaidOutBeforeTheRaycast) {
  Events();
  icon->SetSprite(TallSprite());  // 64 high, below the 50 of the row and the caption
  auto* button = icon->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  runtime.RunFrames(2);
  // The row grows from 50 to 150, which moves the icon down by 100. Its bottom is then 100 below
  // the old bottom and its top 100 - 64 = 36 below it, so a point 60 below misses the icon before
  // the layout and hits it afterwards.
  const Vector2 below{150, RectTransform::Of(icon->GetGameObject())->GetWorldCorners()[0].y - 60};
  element->SetPreferredHeight(150);  // pushes the icon down over the point
  Input().Tap(below);
  RunQueuedInput();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::UI
