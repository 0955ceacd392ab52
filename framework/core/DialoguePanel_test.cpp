// Scene-placed dialogue panels on the virtual clock at time scale 0: the scale animation and
// the blocker's dead time run in real time, the ordered-view link closes an overlapped panel,
// and the pause panel follows the pause (its first frame included), Escape, its blocker and
// the screen's sleep setting.
#include "framework/core/DialoguePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/PauseManager.h"
#include "framework/core/PausePanel.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/SettingsPanel.h"

using namespace ORBEX;

namespace {

// A bare ordered view that serves only to overlap the panel under test, so it ignores what it is
// told about its own visibility.
class OverlayView : public Engine::Behaviour, public IOrderedView {
 public:
  void OnVisibilityChanged(bool) override {}

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

class DialoguePanelTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  // A scene with one panel component (its type and extra fields as JSON) on "Canvas/Dialog".
  void LoadPanel(const std::string& type, const std::string& fields = "") {
    // The type and the extra fields are spliced into the JSON text, so non-empty `fields` must
    // begin with a comma. The window and the blocker are children of the dialog and are bound by
    // path. The blocker has no click handler of its own, which leaves it to the panel's Awake to
    // add one.
    world.WriteData("scenes/Dialogs.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
       "children": [
        {"name": "Dialog", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
          {"type": ")" + type + R"(", "pannel": "Canvas/Dialog/Window",
           "blocker": "Canvas/Dialog/Blocker")" +
                                               fields + R"(}],
         "children": [
          {"name": "Blocker", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                             {"type": "Image", "color": [0, 0, 0, 0.5]}]},
          {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                            {"type": "Image"}]}]}]}]})");
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Dialogs"), nullptr);
    // The lookup is by base class, so it also finds the settings and pause panels. Each load
    // replaces these pointers, which lets a test load a new scene per row.
    dialog = Engine::GameObject::Find("Canvas/Dialog")->GetComponent<DialoguePanel>();
    window = Engine::GameObject::Find("Canvas/Dialog")->GetTransform()->Find("Window")->GetGameObject();
    blocker = Engine::GameObject::Find("Canvas/Dialog")->GetTransform()->Find("Blocker")->GetGameObject();
    // Subscribed before the first frame runs, so the `false` sent by the panel's Start is recorded
    // too.
    dialog->OnVisibleChanged().Add([this](bool v) { heard.push_back(v); });
    Frames(1);
  }
  float Scale() const { return window->GetTransform()->LocalScale().x; }
  // Calls the handler directly, without a pointer position or a raycast.
  void ClickBlocker() { blocker->GetComponent<PointerClickHandler>()->Click(); }

  DialoguePanel* dialog = nullptr;
  Engine::GameObject* window = nullptr;
  Engine::GameObject* blocker = nullptr;
  std::vector<bool> heard;
};

TEST_F(DialoguePanelTest, OpensAndClosesWithAScaleAnimationInRealTime) {
  LoadPanel("SettingsPanel");
  // At time scale 0 an animation on scaled time would never move, so the progress below shows that
  // it runs on unscaled time.
  Engine::Time::SetTimeScale(0);
  EXPECT_FALSE(window->ActiveSelf());  // hidden without animation on its first frame
  EXPECT_FLOAT_EQ(Scale(), 0);
  dialog->TogglePannel();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(window->ActiveSelf() && blocker->ActiveSelf());
  RunFor(0.1f);
  // Half of the 0.2 s animation has passed; the tolerance allows for how the frames fall.
  EXPECT_NEAR(Scale(), 0.5f, 0.1f);
  // Together 0.25 s, enough to pass the end of the animation.
  RunFor(0.15f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  dialog->OpenSettingsPannel();
  RunFor(0.1f);
  EXPECT_TRUE(window->ActiveSelf());  // still shrinking
  RunFor(0.15f);
  EXPECT_FALSE(window->ActiveSelf() || blocker->ActiveSelf());
  // The first `false` comes from the hidden start, `true` from opening, and the last `false` from
  // the end of the shrinking.
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(DialoguePanelTest, BlockerClicksAreIgnoredForTheAnimationAndOneFrame) {
  struct Row {
    float after;
    bool closes;
  };
  // Clicks are refused for 0.2 s plus one frame. The first row falls within the animation, the
  // second within the extra frame, and the third, two frames after the animation, is past both.
  for (const Row& row : {Row{0.1f, false}, Row{0.2f, false}, Row{0.2f + 2 * kFrame, true}}) {
    LoadPanel("DialoguePanel");
    Engine::Time::SetTimeScale(0);
    dialog->TogglePannel();
    RunFor(row.after);
    ClickBlocker();
    // The open state changes within the click itself, so there is no need to wait for the closing
    // animation.
    EXPECT_EQ(!dialog->isVisible(), row.closes) << row.after;
  }
}

TEST_F(DialoguePanelTest, AnOverlappedPanelWithLinksClosesOrJustHides) {
  struct Row {
    const char* fields;
    bool visibleAfterOverlap;
  };
  // The first row keeps the default and closes for good. The second only hides, so it is open and
  // shown again once the overlay has gone.
  for (const Row& row : {Row{R"(, "contains_external_links": true)", false},
                         Row{R"(, "contains_external_links": true, "disable_on_overlap_view": false)", true}}) {
    LoadPanel("DialoguePanel", row.fields);
    dialog->TogglePannel();
    RunFor(0.3f);
    auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<OverlayView>();
    OrderedViewsManager::AddView(overlay, 0);
    // Longer than the 0.2 s closing animation, so by the next check the window is inactive in both
    // rows, whether it closed or was merely hidden.
    RunFor(0.3f);
    EXPECT_FALSE(window->ActiveSelf()) << row.fields;
    OrderedViewsManager::RemoveView(overlay);
    RunFor(0.3f);
    EXPECT_EQ(window->ActiveSelf(), row.visibleAfterOverlap) << row.fields;
    EXPECT_EQ(dialog->isVisible(), row.visibleAfterOverlap) << row.fields;
    // The overlay has already left the manager, so destroying its object leaves no stale view
    // behind for the next row.
    Engine::Object::Destroy(overlay->GetGameObject());
  }
}

// A pause panel that arrives with the game already paused (a scene loaded during a pause)
// stays open from its first frame on instead of hiding itself.
TEST_F(DialoguePanelTest, APausePanelMadeWhilePausedStaysOpen) {
  // The pause has to come before the load, so that the panel's first frame already finds the game
  // paused.
  PauseManager::SetPause(true);
  LoadPanel("PausePanel");
  RunFor(0.5f);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(DialoguePanelTest, ThePausePanelFollowsThePauseEscapeAndItsBlocker) {
  LoadPanel("PausePanel");
  EXPECT_FALSE(dialog->isVisible());
  PauseManager::SetPause(true);
  // This also gets past the blocker's dead time; an earlier click would be ignored and the game
  // would stay paused.
  RunFor(0.3f);
  EXPECT_TRUE(window->ActiveSelf());
  ClickBlocker();  // resumes
  EXPECT_FALSE(PauseManager::IsPaused());
  // The pause ends within the click, but the window stays active until it has shrunk.
  RunFor(0.3f);
  EXPECT_FALSE(window->ActiveSelf());

  Engine::InputSystem::Current().Scripted().PressKey(Engine::KeyCode::Escape);
  // A few frames let the scripted key press reach the panel; the second press then has to undo the
  // first.
  Frames(3);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(dialog->isVisible());
  Engine::InputSystem::Current().Scripted().PressKey(Engine::KeyCode::Escape);
  Frames(3);
  EXPECT_FALSE(PauseManager::IsPaused());

  PauseManager::SetPause(true);
  dialog->SetEnabled(false);  // leaving the pause screen resumes the game
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(DialoguePanelTest, TheScreenStaysAwakeWhileThePausePanelIsOpen) {
  struct Row {
    int deviceSetting;
  };
  // The rows cover the system default, a device already set never to sleep, and a plain number.
  // Each must come back unchanged, so a panel that restored one fixed value would fail a row.
  for (const Row& row : {Row{Engine::SleepTimeout::SystemSetting}, Row{Engine::SleepTimeout::NeverSleep}, Row{30}}) {
    Engine::Screen::SetSleepTimeout(row.deviceSetting);
    LoadPanel("PausePanel");
    PauseManager::SetPause(true);
    // Checked without running a frame: the sleep setting has to change within SetPause, both on
    // pausing and on resuming.
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep) << row.deviceSetting;
    PauseManager::SetPause(false);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), row.deviceSetting);
  }
}

TEST_F(DialoguePanelTest, GoingToTheBackgroundPausesUnlessIgnored) {
  for (bool ignore : {true, false}) {
    // Without the extra field the panel ignores the application's pause, so only the second round
    // names the field.
    LoadPanel("PausePanel", ignore ? "" : R"(, "ignore_application_pause": false)");
    world.runtime().SendApplicationPause(true);
    // Coming back to the foreground doesn't resume the game: a pause caused by leaving is still in
    // force at the check below.
    world.runtime().SendApplicationPause(false);
    EXPECT_EQ(PauseManager::IsPaused(), !ignore) << ignore;
    PauseManager::SetPause(false);
  }
}

}  // namespace
