/*
 * Drives a SlidingPanel through simulated frames and checks where it stands, how its arrow is
 * turned and what it does to its list of languages. The fixture writes the settings, launches in
 * Russian and initialises localization before each test. Panel() then builds the object tree and
 * steps one frame, so the panel has already placed itself when a test receives it. The tests call
 * ShowMenu, let the runtime run for a set time and compare the result with the hidden or the open
 * position.
 */
#include "framework/core/SlidingPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LocalizationFixture.h"

using namespace ORBEX;
using namespace ORBEX::Localization;
using L = Languages::Language;
using Engine::GameObject;
using Engine::UI::RectTransform;

namespace {

class SlidingPanelTest : public ORBEX::Testing::LocalizationFixture {
 protected:
  void SetUp() override {
    // Russian, the launch language, stands last of the three, which is why the scroll test expects
    // the bottom of the list.
    WriteSettings(R"("available_languages": ["English", "German", "Russian"])");
    Launch({"Russian"});
    InitLocalization::Init();
  }
  // A 200 x 100 panel that slides one width right, with an arrow and a vertical list of
  // one toggle per offered language.
  SlidingPanel* Panel(bool withList = true) {
    GameObject* object = GameObject::Create("Panel");
    // The object stays inactive while it is built, so start-up finds the size, direction, arrow
    // and list already in place.
    object->SetActive(false);
    RectTransform::Ensure(object)->SetSizeDelta({200, 100});
    // This offset is not the hidden position; the first test expects (0, 0, 0), which shows that
    // start-up moved the panel.
    object->GetTransform()->SetLocalPosition({40, 10, 0});
    auto* panel = object->AddComponent<SlidingPanel>();
    panel->slide_direction = {1, 0};
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->GetTransform()->SetParent(object->GetTransform());
    panel->Rotator = RectTransform::Ensure(arrow);
    if (withList) {
      GameObject* list = GameObject::Create("List");
      list->GetTransform()->SetParent(object->GetTransform());
      auto* scroll = list->AddComponent<Engine::UI::ScrollRect>();
      scroll->SetHorizontal(false);
      GameObject* content = GameObject::Create("Content");
      content->GetTransform()->SetParent(list->GetTransform());
      scroll->SetContent(RectTransform::Ensure(content));
      for (L lang : {L::English, L::German, L::Russian}) {
        GameObject* item = GameObject::Create(Languages::Name(lang));
        item->GetTransform()->SetParent(content->GetTransform());
        item->AddComponent<LangToggle>()->lang = lang;
      }
    }
    object->SetActive(true);
    runtime->Step();  // Start places it
    return panel;
  }
  static Engine::Vector3 Position(SlidingPanel* panel) { return panel->GetTransform()->LocalPosition(); }
  static float ArrowAngle(SlidingPanel* panel) {
    return panel->Rotator->GetGameObject()->GetTransform()->LocalEulerAngles().z;
  }
};

TEST_F(SlidingPanelTest, StartsHiddenAndSlidesOpenAndShutOverItsDuration) {
  SlidingPanel* panel = Panel();
  EXPECT_EQ(Position(panel), Engine::Vector3(0, 0, 0));
  EXPECT_FALSE(panel->sliderShown);
  EXPECT_EQ(panel->children.size(), 3u);
  panel->ShowMenu();
  EXPECT_TRUE(panel->isMoving);
  // The full 200 units take 0.5 s, or 400 units a second, so 0.25 s gives 100; the tolerance of 8
  // allows for 0.02 s of frame rounding.
  runtime->RunFor(0.25f);
  EXPECT_NEAR(Position(panel).x, 100, 8);  // half way at constant speed
  runtime->RunFor(0.35f);
  EXPECT_NEAR(Position(panel).x, 200, 1e-3);
  EXPECT_NEAR(ArrowAngle(panel), 180, 1e-2);
  EXPECT_FALSE(panel->isMoving);
  panel->ShowMenu();
  runtime->RunFor(0.6f);
  EXPECT_NEAR(Position(panel).x, 0, 1e-3);
  EXPECT_NEAR(ArrowAngle(panel), 0, 1e-2);
}

TEST_F(SlidingPanelTest, PressedTwiceQuicklyItHeadsBackFromWhereItIs) {
  SlidingPanel* panel = Panel();
  panel->ShowMenu();
  // At 400 units a second this reaches about 80, well short of the open position at 200.
  runtime->RunFor(0.2f);
  const float reached = Position(panel).x;
  ASSERT_GT(reached, 20);
  panel->ShowMenu();
  // Had the opening move gone on, x would have grown in this time instead of falling.
  runtime->RunFor(0.05f);
  EXPECT_LT(Position(panel).x, reached);  // the opening move was stopped
  runtime->RunFor(0.6f);
  EXPECT_NEAR(Position(panel).x, 0, 1e-3);
  EXPECT_FALSE(panel->sliderShown);
}

TEST_F(SlidingPanelTest, OpeningScrollsTheListToTheCurrentLanguage) {
  SlidingPanel* panel = Panel();
  EXPECT_FLOAT_EQ(panel->GetScrollPos(2), 0.0f);  // vertical: the last of three at the bottom
  EXPECT_FLOAT_EQ(panel->GetScrollPos(0), 1.0f);
  // The list is put at the top first, so the 0 expected below can only come from opening the
  // panel.
  panel->scroller->SetVerticalNormalizedPosition(1);
  panel->ShowMenu();
  runtime->Step();  // on the next frame
  EXPECT_NEAR(panel->scroller->VerticalNormalizedPosition(), 0.0f, 1e-4);
}

TEST_F(SlidingPanelTest, WithoutAScrollViewItWarnsAndStillSlides) {
  SlidingPanel* panel = Panel(false);
  // The whole list of warnings is compared, so a second warning would fail the test too.
  EXPECT_EQ(LocalizationLines(Engine::LogType::Warning),
            std::vector<std::string>{"SlidingPanel have no ScrollRect in childrens"});
  panel->ShowMenu();
  runtime->RunFor(0.6f);
  EXPECT_NEAR(Position(panel).x, 200, 1e-3);
}

}  // namespace
