/*
 * Builds canvases, rows, text lines, pages, scroll views, buttons, toggles and input fields
 * through CanvasConstructor, then reads back their components, their screen rects and the
 * callbacks they fire. Fixture tests get a fresh TestWorld for each test, while the layout test
 * makes one world per screen size. Measured positions go through ScreenRect, which updates the
 * canvases before reading corners, and clicks go through Tap, which plays a scripted tap and runs
 * frames. Tests that tap run one step first, so the new objects have been through a frame before
 * their centre is read.
 */
#include "framework/core/CanvasConstructor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/RectTransformUtils.h"

using namespace ORBEX;
using Engine::Vector2;
using Engine::Testing::TestWorld;
using Engine::UI::RectTransform;

namespace {

// Lower-left and upper-right corners of a rect in screen pixels (overlay canvas).
Engine::Rect ScreenRect(RectTransform* rt) {
  // The corners are read only after the canvases are updated; otherwise a rect created or moved in
  // the same frame could still report its earlier layout.
  Engine::UI::Canvas::ForceUpdateCanvases();
  auto c = rt->GetWorldCorners();
  // Size is the distance between opposite corners, so local scale is included: a rect 120 units
  // wide at x scale 2 measures 240 pixels.
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Each edge is a separate non-fatal check, so one failure still shows the other three values, and
// `what` tells which element and screen they belong to.
void ExpectRectNear(Engine::Rect actual, Engine::Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class CanvasConstructorTest : public ::testing::Test {
 protected:
  TestWorld world;
  // Aims at the centre as it is at the moment of the call, and runs frames before returning so
  // that the caller can assert the effect straight away.
  void Tap(RectTransform* rt) {
    Engine::Vector3 centre = rt->WorldCenter();
    Engine::UI::UISystem::Get().Scripted().Tap({centre.x, centre.y});
    world.runtime().RunFrames(4);
  }
};

}  // namespace

TEST_F(CanvasConstructorTest, SimpleCanvasesShareOneEventSystem) {
  RectTransform* first = CanvasConstructor::CreateSimpleCanvas();
  RectTransform* second = CanvasConstructor::CreateSimpleCanvas();
  EXPECT_NE(first, second);
  auto* canvas = first->GetGameObject()->GetComponent<Engine::UI::Canvas>();
  EXPECT_EQ(canvas->SortingOrder(), -500);
  EXPECT_EQ(canvas->GetRenderMode(), Engine::UI::RenderMode::ScreenSpaceOverlay);
  auto* scaler = first->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  EXPECT_EQ(scaler->ReferenceResolution(), Vector2(700, 700));
  EXPECT_EQ(scaler->GetScreenMatchMode(), Engine::UI::CanvasScaler::ScreenMatchMode::Expand);
  // The count is taken after a frame has run, so it reflects the scene as the runtime settles it
  // and not only as the two calls left it.
  world.runtime().Step();
  auto eventSystems = world.runtime().FindObjectsOfType<Engine::UI::EventSystem>();
  // Exactly one, although two canvases were built. The check is fatal because the next line
  // indexes the first element.
  ASSERT_EQ(eventSystems.size(), 1u);
  EXPECT_EQ(eventSystems[0]->GetGameObject()->Name(), "EventSystem");
}

// Layouts of the code-built rows and lines on a canvas of constant pixel size, so canvas
// units are pixels, for several screens.
TEST(CanvasConstructorLayout, RowsAndLinesHangFromTheParentsTopOnEveryScreen) {
  struct Screen {
    int w, h;
  };
  // A wide, a tall and a 4:3 screen. Screen size goes in through the options, so each pass needs
  // its own world.
  for (Screen s : {Screen{1280, 720}, Screen{1080, 2340}, Screen{2048, 1536}}) {
    Engine::RuntimeOptions options;
    options.application.screenWidth = s.w;
    options.application.screenHeight = s.h;
    TestWorld world(options);
    RectTransform* root = nullptr;
    CanvasConstructor::CreateCanvas("Root", Engine::UI::RenderMode::ScreenSpaceOverlay, root);
    root->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>()->SetUiScaleMode(
        Engine::UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    const float W = static_cast<float>(s.w), H = static_cast<float>(s.h);
    const std::string screen = std::to_string(s.w) + "x" + std::to_string(s.h);

    RectTransform* row = CanvasConstructor::AddHorizontal(root, 70, 140);
    // Screen y grows upwards, so a row 70 high that starts 140 below the top has its lower edge at
    // H - 210; on the 720 pixel screen that is 510.
    ExpectRectNear(ScreenRect(row), {0, H - 140 - 70, W, 70}, "row on " + screen);
    auto* group = row->GetGameObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    EXPECT_EQ(group->Spacing(), 10);
    EXPECT_EQ(group->Padding().left, 5);
    EXPECT_EQ(group->Padding().bottom, 5);

    Engine::UI::Text* line = CanvasConstructor::AddText("Title", root, 40, 0);
    ExpectRectNear(ScreenRect(RectTransform::Of(line->GetGameObject())), {0, H - 40, W, 40}, "line on " + screen);
    EXPECT_EQ(line->GetText(), "Title");
    EXPECT_EQ(line->GetColor(), Engine::Color::Black());
    EXPECT_TRUE(line->ResizeTextForBestFit());

    // A page built under a parent covers it completely, whatever rows and lines the parent already
    // holds.
    CanvasConstructor page("Page", root);
    ExpectRectNear(ScreenRect(page.baseTran.Get()), {0, 0, W, H}, "page on " + screen);
    EXPECT_EQ(page.baseTran->GetTransform()->Parent(), root->GetTransform());

    RectTransform* view = nullptr;
    RectTransform* content = CanvasConstructor::AddRectView(page.baseTran.Get(), 900, view);
    auto* scroll = view->GetGameObject()->GetComponent<Engine::UI::ScrollRect>();
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_EQ(scroll->Content(), content);
    EXPECT_EQ(scroll->Viewport(), view);
    // With the pivot on the top edge, content that changes its height keeps its top in place and
    // grows downwards.
    EXPECT_EQ(content->Pivot(), Vector2(0.5f, 1));
    // 900 is more than the page height on the 720 pixel screen and less on the other two; the
    // content keeps the requested height in each case.
    EXPECT_NEAR(content->Height(), 900, 0.01f);
  }
}

TEST_F(CanvasConstructorTest, AButtonCallsItsActionWhenTapped) {
  RectTransform* root = CanvasConstructor::CreateSimpleCanvas();
  int clicks = 0;
  // The action holds `clicks` by reference, so the button may only be tapped while this test body
  // is running.
  Engine::UI::Button* button = CanvasConstructor::AddButton(root, "Go", [&] { ++clicks; });
  auto* label = button->GetGameObject()->GetComponentInChildren<Engine::UI::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "Go");
  EXPECT_EQ(button->GetComponent<Engine::UI::Image>()->GetColor(),
            (Engine::Color{190 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1}));
  world.runtime().Step();
  Tap(RectTransform::Of(button->GetGameObject()));
  // Tap runs four frames, yet one tap must count as a single click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasConstructorTest, AToggleMovesItsFlagAndReportsOnlyLaterChanges) {
  RectTransform* root = CanvasConstructor::CreateSimpleCanvas();
  std::vector<bool> heard;
  CanvasConstructor::ChangeToggle* sender = nullptr;
  // The callback receives the sending ChangeToggle beside the new value; its address is kept here
  // to check later that it belongs to this toggle.
  Engine::UI::Toggle* toggle = CanvasConstructor::AddToggle(root, "Sound", true,
                                                            [&](CanvasConstructor::ChangeToggle& s, bool on) {
                                                              sender = &s;
                                                              heard.push_back(on);
                                                            });
  auto* flag = toggle->GetGameObject()->GetTransform()->Find("Flag")->GetGameObject();
  auto* flagRect = RectTransform::Of(flag);
  EXPECT_TRUE(heard.empty());  // the initial value is not reported
  // While on, the flag fills the left half of the toggle; after the tap its anchors move to the
  // right half and its colour changes.
  EXPECT_EQ(flagRect->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(flagRect->AnchorMax(), Vector2(0.5f, 1));
  EXPECT_EQ(flag->GetComponent<Engine::UI::Image>()->GetColor(),
            (Engine::Color{150 / 255.0f, 220 / 255.0f, 160 / 255.0f, 1}));
  EXPECT_EQ(toggle->TargetGraphic(), flag->GetComponent<Engine::UI::Image>());

  world.runtime().Step();
  Tap(RectTransform::Of(toggle->GetGameObject()));
  EXPECT_FALSE(toggle->IsOn());
  // One tap gives one report, carrying the new value.
  EXPECT_EQ(heard, std::vector<bool>{false});
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(sender->toggle.Get(), toggle);
  EXPECT_EQ(flagRect->AnchorMin(), Vector2(0.5f, 0));
  EXPECT_EQ(flagRect->AnchorMax(), Vector2(1, 1));
  EXPECT_EQ(flag->GetComponent<Engine::UI::Image>()->GetColor(),
            (Engine::Color{215 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1}));
  Tap(RectTransform::Of(toggle->GetGameObject()));
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(CanvasConstructorTest, TheHiddenMenuToggleIsACodeBuiltToggle) {
  RectTransform* root = CanvasConstructor::CreateSimpleCanvas();
  std::vector<bool> heard;
  HiddenMenuControls::AddToggle(root->GetTransform(), "Debug", false, [&](bool on) { heard.push_back(on); });
  auto* toggle = root->GetGameObject()->GetComponentInChildren<Engine::UI::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());
  // No frame runs between this call and the check, so the change has to be reported from within
  // SetIsOn itself. That only `true` is heard also shows that the initial `false` was not
  // reported.
  toggle->SetIsOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(CanvasConstructorTest, AnInputFieldWritesIntoAPlainText) {
  RectTransform* root = CanvasConstructor::CreateSimpleCanvas();
  Engine::UI::InputField* field = CanvasConstructor::AddInputField(root);
  ASSERT_NE(field->TextComponent(), nullptr);
  // Rich text is off so that markup typed by the user stays visible as plain characters.
  EXPECT_FALSE(field->TextComponent()->SupportRichText());
  EXPECT_EQ(field->TextComponent()->GetTransform()->Parent(), field->GetTransform());
}

TEST_F(CanvasConstructorTest, CenteringThePivotKeepsTheRectOnScreen) {
  RectTransform* root = nullptr;
  CanvasConstructor::CreateCanvas("Root", Engine::UI::RenderMode::ScreenSpaceOverlay, root);
  root->GetGameObject()->GetComponent<Engine::UI::CanvasScaler>()->SetUiScaleMode(
      Engine::UI::CanvasScaler::ScaleMode::ConstantPixelSize);
  RectTransform* rt = nullptr;
  CanvasConstructor::AddObject("Box", root, rt, {0.2f, 0.3f, 0.2f, 0.3f}, Engine::Rect{15, -8, 120, 60}, 0, 1);
  // Unequal scales on the two axes show whether the pivot shift allows for scale: moving the pivot
  // by half of 120 units is 120 pixels on screen at x scale 2, not 60.
  rt->GetTransform()->SetLocalScale({2, 0.5f, 1});
  Engine::Rect before = ScreenRect(rt);
  RectTransformUtils::CenterPivot(rt);
  EXPECT_EQ(rt->Pivot(), Vector2(0.5f, 0.5f));
  ExpectRectNear(ScreenRect(rt), before, "centred box");
  // The vectors are multiplied per component: 2 × 0.5 = 1 and 3 × -1 = -3. An empty list gives the
  // neutral (1, 1).
  EXPECT_EQ(RectTransformUtils::MultiplyV2({{2, 3}, {0.5f, -1}}), Vector2(1, -3));
  EXPECT_EQ(RectTransformUtils::MultiplyV2({}), Vector2(1, 1));
}
