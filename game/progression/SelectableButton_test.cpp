/*
 * Drives the radio-group logic through a plain button class and one narrowed by a number. Make
 * assembles a button with the parts it needs and logs its selections by object name, while Tap
 * fires the engine button's click. The click event is shared per class, so TabButton and
 * SlotButton do not hear each other, and group sizes are compared with an earlier reading instead
 * of a fixed number.
 */
#include "game/progression/SelectableButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"

namespace Game::Scripts {
namespace {

// Keeps the flag that IsSelected reads, with no highlight to draw.
class Flag : public SelectableMonoBehavior {
 public:
  void SetSelected(bool value) override { _isSelected = value; }
};

// Buttons of one class form one group.
class TabButton : public SelectableButton<TabButton> {};

// Buttons that group by a number, as item buttons group by slot.
class SlotButton : public SelectableButton<SlotButton> {
 public:
  int slot = 0;

 protected:
  // A tap from another slot fails this condition and the next one, so React leaves the button as
  // it was.
  bool IsConditionToSelect(SlotButton* thisObject, SlotButton* checkObject) override {
    return thisObject->slot == checkObject->slot && SelectableButton::IsConditionToSelect(thisObject, checkObject);
  }
  // Without the slot check, tapping a neck button would also clear the belt's selection.
  bool IsConditionToDeselect(SlotButton* thisObject, SlotButton* checkObject) override {
    return thisObject->slot == checkObject->slot && SelectableButton::IsConditionToDeselect(thisObject, checkObject);
  }
};

class SelectableButtonTest : public ::testing::Test {
 protected:
  template <class T>
  T* Make(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    // The Button and the Flag are added first because SelectableButton looks them both up in
    // Awake.
    object->AddComponent<Engine::UI::Button>();
    object->AddComponent<Flag>();
    T* button = object->AddComponent<T>();
    button->OnSelected().Add([this](T* selected) { selections.push_back(selected->GetGameObject()->Name()); });
    return button;
  }
  template <class T>
  static void Tap(T* button) {
    // Goes through the engine button, so the subscription made in Awake is tested too. The
    // template keyword is needed because the type of button depends on T.
    button->GetGameObject()->template GetComponent<Engine::UI::Button>()->OnClick().Invoke();
  }

  Engine::Testing::TestWorld world;
  std::vector<std::string> selections;
};

TEST_F(SelectableButtonTest, ATapSelectsTheTappedButtonAndDeselectsTheOtherOnce) {
  TabButton* a = Make<TabButton>("a");
  TabButton* b = Make<TabButton>("b");
  TabButton* c = Make<TabButton>("c");

  // The first tap selects a. The second selects b, deselects a and finds c with nothing to do. The
  // third reaches the group, but b is already selected and is the tapped button itself, so both
  // conditions fail.
  Tap(a);
  Tap(b);
  Tap(b);  // tapping the selected button changes nothing
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(c->IsSelected());
  EXPECT_EQ(selections, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SelectableButtonTest, SetSelectedActsAsATapOnlyWhenTheButtonIsNotSelected) {
  TabButton* a = Make<TabButton>("a");
  TabButton* b = Make<TabButton>("b");

  a->SetSelected();
  // Unlike a repeated tap, this one ends in SetSelected, before the shared event fires.
  a->SetSelected();
  b->SetSelected();
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(selections, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SelectableButtonTest, NarrowedGroupsShareTheClickEventButKeepTheirOwnSelection) {
  SlotButton* neck1 = Make<SlotButton>("neck1");
  SlotButton* neck2 = Make<SlotButton>("neck2");
  SlotButton* belt = Make<SlotButton>("belt");
  // The two neck buttons keep the default slot 0, so the belt is alone in slot 1.
  belt->slot = 1;

  Tap(neck1);
  Tap(belt);
  Tap(neck2);
  EXPECT_FALSE(neck1->IsSelected());
  EXPECT_TRUE(neck2->IsSelected());
  EXPECT_TRUE(belt->IsSelected());
}

TEST_F(SelectableButtonTest, ADestroyedButtonNoLongerHearsTheGroup) {
  TabButton* a = Make<TabButton>("a");
  TabButton* b = Make<TabButton>("b");
  Tap(a);
  // Read after both buttons exist, so the difference is the one destroyed button, whatever else is
  // subscribed.
  const std::size_t before = TabButton::GroupSize();
  // The immediate form runs OnDestroy, and with it the unsubscription, before the next line
  // counts.
  Engine::Object::DestroyImmediate(a->GetGameObject());
  EXPECT_EQ(TabButton::GroupSize(), before - 1);

  Tap(b);  // would reach the deleted button if it stayed subscribed
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(selections, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Game::Scripts
