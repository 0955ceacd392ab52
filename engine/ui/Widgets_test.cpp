/*
 * Exercises buttons, toggles, sliders, input fields and scroll views both by direct calls and by
 * scripted pointer and key input. WidgetTest prepares a canvas and an event system; each test puts
 * its widgets on that canvas, queues input, steps the runtime so that the input is handled, and
 * then checks values, events, colours or positions. ScrollRectTest adds a view with content taller
 * than itself. Rules with many variants are written as tables and run in a loop, with the case
 * name traced into failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class WidgetTest : public UITest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    Events();
  }
  GameObject* canvas = nullptr;
};

// Covers both ways to switch a button off, its own flag and a CanvasGroup above it, against both
// ways to press it, a tap and Press().
TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
  GameObject* go = MakeImage("Button", canvas, {0, 0}, {100, 100});
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });

  Input().Tap({50, 50});
  RunQueuedInput();
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  Input().Tap({50, 50});
  RunQueuedInput();
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);

  button->SetInteractable(true);
  // The button's own flag is on again, so only the group can refuse the press. No frame runs in
  // between: Press has to look at the group itself and not wait for a layout pass.
  canvas->AddComponent<CanvasGroup>()->SetInteractable(false);  // a group above switches it off
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonTintFollowsHoverPressAndDisable) {
  GameObject* go = MakeImage("Button", canvas, {0, 0}, {100, 100});
  auto* button = go->AddComponent<Button>();
  auto* image = go->GetComponent<Image>();
  // The same pointer id is used again below, so the second call presses the pointer that is
  // already hovering.
  Input().SetPointer(-1, {50, 50}, false);
  runtime.Step();
  EXPECT_EQ(image->TintColor(), button->Colors().highlightedColor);
  Input().SetPointer(-1, {50, 50}, true);
  runtime.Step();
  EXPECT_EQ(image->TintColor(), button->Colors().pressedColor);
  // The pointer is still held down over the button, so the disabled colour has to win over the
  // pressed one.
  canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
  runtime.Step();  // the layout pass picks up group changes
  EXPECT_EQ(image->TintColor(), button->Colors().disabledColor);
}

// The toggles stand side by side, each 90 wide at steps of 100, so the point {150, 45} lies in
// toggle 1, which covers x 100 to 190.
TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = MakeImage("Toggle" + std::to_string(i), canvas, {i * 100.0f, 0}, {90, 90});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetGroup(group);
    // The index is captured by value because the loop variable is gone when the event fires. "0+"
    // means toggle 0 went on, "0-" that it went off.
    toggle->OnValueChanged().Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  toggles[0]->SetIsOn(true);
  Input().Tap({150, 45});
  RunQueuedInput();
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  // The order matters: the toggle that was on reports going off before the new one reports going
  // on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));

  Input().Tap({150, 45});  // the one that is on stays on
  RunQueuedInput();
  EXPECT_TRUE(toggles[1]->IsOn());

  // With switching off allowed, the same tap that had no effect before now leaves the group with
  // nothing on.
  group->SetAllowSwitchOff(true);
  Input().Tap({150, 45});
  RunQueuedInput();
  EXPECT_FALSE(group->AnyTogglesOn());
}

// No frame is stepped here, so both setters must update the check mark at once: assigning it hides
// it for a toggle that is off, and the silent setter shows it although no event is sent.
TEST_F(WidgetTest, ToggleShowsItsCheckMarkWhileOn) {
  GameObject* go = MakeImage("Toggle", canvas, {0, 0}, {90, 90});
  GameObject* check = MakeImage("Check", go, {10, 10}, {20, 20});
  auto* toggle = go->AddComponent<Toggle>();
  toggle->SetCheckGraphic(check->GetComponent<Image>());
  EXPECT_EQ(check->GetComponent<Image>()->EffectiveColor().a, 0);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(check->GetComponent<Image>()->EffectiveColor().a, 1);
}

// One row of the slider table: the range, the value to set, the value expected back and whether a
// change event is due.
struct SliderCase {
  const char* name;
  float min, max;
  bool whole;
  float set;
  float expected;
  bool notified;
};

TEST_F(WidgetTest, SliderValueRules) {
  const SliderCase cases[] = {
      {"inside the range", 0, 10, false, 2.5f, 2.5f, true},
      {"clamped above", 0, 10, false, 12, 10, true},
      {"clamped below", -5, 5, false, -8, -5, true},
      {"whole numbers round", 0, 10, true, 3.6f, 4, true},
      {"same value: no event", 0, 10, false, 0, 0, false},
      {"not a number is ignored", 0, 10, false, std::numeric_limits<float>::quiet_NaN(), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = MakeImage("Slider", canvas, {0, 0}, {200, 20});
    auto* slider = go->AddComponent<Slider>();
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    // Starts at 0, or at the bound nearest to 0 if the range leaves it out. The ranges in this
    // table all contain 0, which is why setting 0 is no change and NaN leaves 0 behind.
    slider->SetValueWithoutNotify(c.min > 0 ? c.min : (c.max < 0 ? c.max : 0));
    slider->SetWholeNumbers(c.whole);
    int events = 0;
    // Added after the setup, so only the SetValue below can raise the count.
    slider->OnValueChanged().Add([&](float) { ++events; });
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
    EXPECT_EQ(events > 0, c.notified);
    // Removed at once, so the next case has the canvas to itself.
    Object::DestroyImmediate(go);
  }
}

// The value follows the pointer's place along the handle's parent area, first for the press alone
// and then for the finished drag.
TEST_F(WidgetTest, SliderFollowsAPressAndDragInItsArea) {
  GameObject* go = MakeImage("Slider", canvas, {100, 100}, {200, 20});
  auto* slider = go->AddComponent<Slider>();
  GameObject* area = GameObject::Create("HandleArea");
  area->GetTransform()->SetParent(go->GetTransform(), false);
  // Makes the area as wide as the slider, x 100 to 300. A press at x 150 is (150 - 100) / 200 =
  // 0.25 of the way, which is 2.5 on a range up to 10.
  RectTransform::Ensure(area)->Stretch();
  GameObject* handle = MakeImage("Handle", area, {0, 0}, {10, 20});
  slider->SetHandleRect(RectTransform::Of(handle));
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);

  Input().Drag({150, 110}, {250, 110}, 2);
  // A single frame handles the press but not yet the whole drag, so the value of the press can be
  // checked on its own.
  runtime.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 2);  // pressed a quarter along: 2.5 rounds to the even 2
  RunQueuedInput();
  EXPECT_FLOAT_EQ(slider->Value(), 8);  // three quarters along: 7.5 rounds to 8
  // The handle's lower-left corner sits at 0.8 of the area.
  EXPECT_NEAR(RectTransform::Of(handle)->GetWorldCorners()[0].x, 100 + 160, 1e-3f);
}

// One row of the content table. A limit of 0 means no limit; strings are UTF-8.
struct ContentCase {
  const char* name;
  InputField::ContentType type;
  int limit;
  const char* typed;
  const char* expected;
};

TEST_F(WidgetTest, InputFieldContentRules) {
  const ContentCase cases[] = {
      {"standard keeps everything", InputField::ContentType::Standard, 0, "Hi <b>!", "Hi <b>!"},
      {"character limit in code points", InputField::ContentType::Standard, 4, "Привет", "Прив"},
      {"integer: digits and a leading minus", InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
      {"decimal: one point", InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
      {"pin: digits only", InputField::ContentType::Pin, 0, "-12ab34", "1234"},
      {"alphanumeric", InputField::ContentType::Alphanumeric, 0, "a_b-1 2", "ab12"},
      {"name: capitalised words, single spaces", InputField::ContentType::Name, 0, "  jOHN  smith", "John Smith"},
      {"email: one at sign", InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
      {"single line drops line breaks", InputField::ContentType::Standard, 0, "a\nb", "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = MakeImage("Field", canvas, {0, 0}, {200, 40});
    auto* field = go->AddComponent<InputField>();
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->ActivateInputField();
    // Appended text has to be filtered in the same way as the whole text set below.
    field->Append(c.typed);
    EXPECT_EQ(field->GetText(), c.expected);
    field->SetText(c.typed);  // text from code passes the same rules
    EXPECT_EQ(field->GetText(), c.expected);
    Object::DestroyImmediate(go);
  }
}

// Tries each character with each of the restricted content types. Refusal shows as an empty text,
// because the field holds nothing but that character.
TEST_F(WidgetTest, InputFieldLettersOfEveryScriptAndDigitsThatParse) {
  using Type = InputField::ContentType;
  const Type types[] = {Type::IntegerNumber, Type::DecimalNumber, Type::Pin,
                        Type::Alphanumeric,  Type::Name,          Type::EmailAddress};
  // Types not listed in `acceptedBy` must refuse the character; an empty list means that all the
  // types tried refuse it.
  struct Row {
    const char* name;
    const char* character;
    std::vector<Type> acceptedBy;
  };
  const std::vector<Type> letter = {Type::Alphanumeric, Type::Name, Type::EmailAddress};
  // Some rows sit next to accepted ranges on purpose: U+00D7 lies among the accented Latin letters
  // and U+00BF just before them, so a plain range test from U+00C0 on would let the multiplication
  // sign through.
  const Row rows[] = {
      {"Latin", "a", letter},
      {"Latin-1 letter", "\u00E9", letter},
      {"Cyrillic", "\u0436", letter},
      {"Greek", "\u03BB", letter},
      {"Arabic", "\u0628", letter},
      {"CJK ideograph", "\u4E2D", letter},
      {"Hiragana", "\u3042", letter},
      {"Arabic-Indic digit: a digit, but no number parses it", "\u0663", {Type::Alphanumeric, Type::EmailAddress}},
      {"ASCII digit",
       "7",
       {Type::IntegerNumber, Type::DecimalNumber, Type::Pin, Type::Alphanumeric, Type::EmailAddress}},
      {"address punctuation", "!", {Type::EmailAddress}},
      {"inverted question mark", "\u00BF", {}},
      {"multiplication sign", "\u00D7", {}},
      {"general punctuation", "\u2026", {}},
  };
  GameObject* go = MakeImage("Field", canvas, {0, 0}, {200, 40});
  auto* field = go->AddComponent<InputField>();
  for (const Row& row : rows) {
    for (Type type : types) {
      SCOPED_TRACE(std::string(row.name) + " as content type " + std::to_string(static_cast<int>(type)));
      // Cleared before the type changes, because one field serves all combinations and must not
      // carry over the character tried before.
      field->SetText("");
      field->SetContentType(type);
      field->SetText(row.character);
      const bool accepted = std::find(row.acceptedBy.begin(), row.acceptedBy.end(), type) != row.acceptedBy.end();
      EXPECT_EQ(!field->GetText().empty(), accepted);
    }
  }
}

// Follows a password field from tap to submit. The label shows the mask, while the events carry
// the real text.
TEST_F(WidgetTest, InputFieldTypingEditingAndSubmitting) {
  GameObject* go = MakeImage("Field", canvas, {0, 0}, {200, 40});
  GameObject* label = MakeImage("Label", go, {0, 0}, {200, 40});
  // The label is to show text, so the Image that MakeImage added makes way for a Text.
  Object::DestroyImmediate(label->GetComponent<Image>());
  auto* text = label->AddComponent<Text>();
  auto* field = go->AddComponent<InputField>();
  field->SetTextComponent(text);
  field->SetContentType(InputField::ContentType::Password);
  std::vector<std::string> events;
  field->OnValueChanged().Add([&](const std::string& v) { events.push_back("changed " + v); });
  field->OnEndEdit().Add([&](const std::string& v) { events.push_back("end " + v); });
  field->OnSubmitText().Add([&](const std::string& v) { events.push_back("submit " + v); });

  Input().Tap({100, 20});
  RunQueuedInput();
  ASSERT_TRUE(field->IsFocused());
  Input().Type("abc");
  // Typing and the key press are stepped separately, so each produces its own change event.
  runtime.Step();
  Input().PressKey(UIKey::Backspace);
  runtime.Step();
  // One asterisk for each character left after the backspace.
  EXPECT_EQ(text->GetText(), "**");
  Input().PressKey(UIKey::Submit);
  runtime.Step();
  EXPECT_FALSE(field->IsFocused());
  // The three typed characters arrive as one change, and the end of editing is reported before the
  // submission.
  EXPECT_EQ(events, (std::vector<std::string>{"changed abc", "changed ab", "end ab", "submit ab"}));
}

// Cancel brings back the text the field had when it gained focus and ends editing. Select gives it
// focus here without any pointer input.
TEST_F(WidgetTest, InputFieldCancelRestoresTheText) {
  GameObject* go = MakeImage("Field", canvas, {0, 0}, {200, 40});
  auto* field = go->AddComponent<InputField>();
  field->SetText("keep");
  field->Select();
  ASSERT_TRUE(field->IsFocused());
  Input().Type(" this");
  runtime.Step();
  EXPECT_EQ(field->GetText(), "keep this");
  Input().PressKey(UIKey::Cancel);
  runtime.Step();
  EXPECT_EQ(field->GetText(), "keep");
  EXPECT_FALSE(field->IsFocused());
}

class ScrollRectTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // A 200 x 200 viewport at (100, 100) with a 200 x 600 content list anchored at its top.
    GameObject* view = MakeImage("View", canvas, {100, 100}, {200, 200});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* contentObject = GameObject::Create("Content");
    contentObject->GetTransform()->SetParent(view->GetTransform(), false);
    content = RectTransform::Ensure(contentObject);
    // Anchored along the view's top edge with its pivot at the top: a width delta of 0 keeps the
    // view's width of 200, and y is how far the content has been pulled up. Its range is 600 - 200
    // = 400, from the top in view at 0 to the bottom in view at 400.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // One frame lays out the view and its content before a test reads positions.
    runtime.Step();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

// Position 1 is the top and 0 the bottom, so y = (1 - position) x 400, and 0.5 gives 200.
TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentEnds) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // the top is in view
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEnds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // Without inertia the content stays where the drag left it, so exact positions can be checked.
  scroll->SetInertia(false);
  Input().Drag({200, 150}, {200, 350}, 4);  // pull the content up by 200
  RunQueuedInput();
  EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f);
  // Would move the content by 750 from y 200, to 950; clamping holds it at 400. Both drags end
  // above the view, which reaches up to y 300, so a drag must go on outside it.
  Input().Drag({200, 150}, {200, 900}, 4);  // far past the bottom end
  RunQueuedInput();
  EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
}

// The drag pulls the content down from its top position, where there is nothing more to show.
// After release, one second of runtime must bring it back to within 0.5 of y 0.
TEST_F(ScrollRectTest, ElasticContentSpringsBack) {
  scroll->SetInertia(false);
  Input().Drag({200, 250}, {200, 100}, 3);  // pull down past the top
  RunQueuedInput();
  runtime.RunFor(1.0f);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

// Checks the link in both directions: the content sets the bar's size and value, and the bar's
// value moves the content.
TEST_F(ScrollRectTest, ScrollbarAndContentStayInStep) {
  GameObject* barObject = MakeImage("Bar", canvas, {300, 100}, {20, 200});
  GameObject* handle = MakeImage("Handle", barObject, {0, 0}, {20, 20});
  auto* bar = barObject->AddComponent<Scrollbar>();
  // Puts value 1 at the upper end, to agree with the scroll position, where 1 is the top.
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  RectTransform::Of(handle)->SetSizeDelta({0, 0});
  bar->SetHandleRect(RectTransform::Of(handle));
  scroll->SetVerticalScrollbar(bar);
  // No frame has run since the bar was attached, so attaching it must already set its size, view
  // height over content height, and its value.
  EXPECT_NEAR(bar->Size(), 200.0f / 600.0f, 1e-4f);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  bar->SetValue(0);
  EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
}

}  // namespace
}  // namespace Engine::UI
