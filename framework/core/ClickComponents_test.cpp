// The small click components on a data-file scene: clicks respect the interactable state,
// button wrappers centre their pivot and drive the pause, the update button hides itself, the
// offline plug follows the reachability every second, and the canvas blocker reports itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/core/CanvasBlocker.h"
#include "framework/core/NoInternetPlug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/ORBEXSettingsData.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/PauseManager.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/ToggleButton.h"

using namespace ORBEX;

namespace {

// The three pause buttons stand apart along the lower edge, at x 10 to 110, 200 to 300 and 400 to
// 500, so a tap on one cannot land on another. Their pivots start at the lower-left corner, which
// makes a centred pivot visible in the numbers. Both offline children start inactive.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [
    {"name": "Pause", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 10], "sizeDelta": [100, 50]},
        {"type": "Image"}, {"type": "Button"}, {"type": "PauseButton", "pause": true}]},
    {"name": "Resume", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [200, 10], "sizeDelta": [100, 50]},
        {"type": "Image"}, {"type": "Button"}, {"type": "PauseButton", "center_pivot": false}]},
    {"name": "Toggle", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [400, 10], "sizeDelta": [100, 50]},
        {"type": "Image"}, {"type": "Button"}, {"type": "PauseToggleButton"}]},
    {"name": "Update", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                                      {"type": "UpdateAppButton"}]},
    {"name": "Plug", "components": [{"type": "RectTransform"},
        {"type": "NoInternetPlug", "plug": "Canvas/Plug/Offline"}],
     "children": [{"name": "Offline", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "BundlesPlug", "components": [{"type": "RectTransform"},
        {"type": "NoInternetPlug", "plug": "Canvas/BundlesPlug/Offline", "forAssetBundlesOnly": true}],
     "children": [{"name": "Offline", "active": false, "components": [{"type": "RectTransform"}]}]}
  ]}]})";

// Records each value passed to the OnValueChanged hook, so a test can check both the number of
// notifications and their order.
class RecordingToggle : public ToggleButton {
 public:
  std::vector<bool> heard;
  void OnValueChanged(bool val) override { heard.push_back(val); }
};

class ClickComponentsTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  // The base set-up comes first, and the scene file must exist before it is loaded by name. The
  // frame at the end lets the scene's components run once before a test looks at them.
  void SetUp() override {
    PanelTestFixture::SetUp();
    world.WriteData("scenes/Clicks.json", kScene);
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Clicks"), nullptr);
    Frames(1);
  }
  // Used for objects that are active. Tests reach children that may be inactive through the
  // transform of their parent.
  static Engine::GameObject* Find(const char* path) { return Engine::GameObject::Find(path); }
};

TEST_F(ClickComponentsTest, AClickHandlerReactsOnlyWhileItsControlIsInteractable) {
  struct Row {
    bool hasButton, interactable;
    int clicks;
  };
  // A handler without a button reacts as if it were interactable; with a button, the button's
  // state decides.
  for (const Row& row : {Row{false, true, 1}, Row{true, true, 1}, Row{true, false, 0}}) {
    Engine::GameObject* go = Engine::GameObject::Create("Clickable");
    Engine::UI::Button* button = row.hasButton ? go->AddComponent<Engine::UI::Button>() : nullptr;
    auto* handler = go->AddComponent<PointerClickHandler>();
    // The state is set after the handler was added, so a handler that read it only on creation
    // would fail the last row.
    if (button) button->SetInteractable(row.interactable);
    int clicks = 0;
    handler->OnClick([&](Engine::UI::PointerEventData*) { ++clicks; });
    Engine::UI::PointerEventData data(Engine::UI::EventSystem::Current());
    // The handler is called directly, so no canvas, raycast or frame is involved.
    handler->OnPointerClick(data);
    EXPECT_EQ(clicks, row.clicks) << row.hasButton << row.interactable;
  }
  Engine::GameObject::Create("Silent")->AddComponent<PointerClickHandler>()->Click();  // no subscriber: nothing
}

TEST_F(ClickComponentsTest, ButtonWrappersCentreThePivotWithoutMovingTheRect) {
  auto* centred = Engine::UI::RectTransform::Of(Find("Canvas/Pause"));
  EXPECT_EQ(centred->Pivot(), Engine::Vector2(0.5f, 0.5f));
  // Moving the pivot from the corner to the middle of a 100 by 50 rect must add (50, 25) to the
  // anchored position, or the button would jump. The Resume button opts out through `center_pivot`
  // and keeps both values.
  EXPECT_EQ(centred->AnchoredPosition(), Engine::Vector2(10 + 50, 10 + 25));
  auto* kept = Engine::UI::RectTransform::Of(Find("Canvas/Resume"));
  EXPECT_EQ(kept->Pivot(), Engine::Vector2(0, 0));
  EXPECT_EQ(kept->AnchoredPosition(), Engine::Vector2(200, 10));
}

TEST_F(ClickComponentsTest, PauseButtonsSetAndTogglePause) {
  struct Row {
    const char* button;
    bool pausedBefore, pausedAfter;
  };
  // Each button is tried from both states: the first two set a fixed state, so tapping them again
  // changes nothing, while the third flips whatever it finds.
  const Row rows[] = {{"Canvas/Pause", false, true},   {"Canvas/Pause", true, true},   {"Canvas/Resume", true, false},
                      {"Canvas/Resume", false, false}, {"Canvas/Toggle", false, true}, {"Canvas/Toggle", true, false}};
  for (const Row& row : rows) {
    // The starting state is forced for each row, so no row depends on the one before. Three rows
    // start paused, so taps have to work during a pause as well.
    PauseManager::SetPause(row.pausedBefore);
    ASSERT_TRUE(Tap(row.button)) << row.button;
    EXPECT_EQ(PauseManager::IsPaused(), row.pausedAfter) << row.button << " from " << row.pausedBefore;
  }
}

TEST_F(ClickComponentsTest, AToggleWrapperHearsItsToggleOnlyWhenTheStateChanges) {
  Engine::GameObject* go = Engine::GameObject::Create("Switch");
  // The toggle is already on before the wrapper exists, which makes the first SetToggle(true)
  // below a call without a change.
  go->AddComponent<Engine::UI::Toggle>()->SetIsOnWithoutNotify(true);
  auto* wrapper = go->AddComponent<RecordingToggle>();
  wrapper->SetToggle(true);
  wrapper->SetToggle(false);
  wrapper->SetToggle(false);
  wrapper->SetToggle(true);
  // Four calls but two changes: on to off, then off to on. The calls that repeat the current state
  // are not heard.
  EXPECT_EQ(wrapper->heard, (std::vector<bool>{false, true}));
}

TEST_F(ClickComponentsTest, TheUpdateButtonIsNeverShown) {
  // The scene data leaves this object active, so finding it inactive shows that it was hidden
  // during loading or the first frame.
  EXPECT_FALSE(Find("Canvas")->GetTransform()->Find("Update")->GetGameObject()->ActiveSelf());
}

TEST_F(ClickComponentsTest, TheOfflinePlugFollowsReachabilityEverySecondOfGameTime) {
  Engine::GameObject* offline = Find("Canvas/Plug")->GetTransform()->Find("Offline")->GetGameObject();
  EXPECT_FALSE(offline->ActiveSelf());
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  RunFor(0.5f);
  EXPECT_FALSE(offline->ActiveSelf());  // until the next check
  // Together with the first 0.5 seconds this makes 1.1, enough to pass the next one-second check.
  RunFor(0.6f);
  EXPECT_TRUE(offline->ActiveSelf());
  Engine::GameObject* bundles = Find("Canvas/BundlesPlug")->GetTransform()->Find("Offline")->GetGameObject();
  EXPECT_FALSE(bundles->ActiveSelf());  // idle while bundle storage is off

  Engine::UI::PointerEventData data(Engine::UI::EventSystem::Current());
  Find("Canvas/Plug")->GetComponent<NoInternetPlug>()->OnPointerDown(data);
  // Pressing the visible plug makes it the selected object of the event system.
  EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), Find("Canvas/Plug"));

  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Disabled before any time passes, so no check can notice that the network is back; the two
  // seconds that follow would otherwise hold at least one.
  Find("Canvas/Plug")->GetComponent<NoInternetPlug>()->SetEnabled(false);
  RunFor(2);
  EXPECT_TRUE(offline->ActiveSelf());  // no checks while disabled
}

TEST_F(ClickComponentsTest, TheCanvasBlockerReportsShownHiddenAndClicked) {
  std::vector<std::string> heard;
  CanvasBlocker::OnCanvasLocked().Add([&](bool locked) { heard.push_back(locked ? "locked" : "unlocked"); });
  CanvasBlocker::OnClick().Add([&] { heard.push_back("click"); });
  Engine::GameObject* go = Engine::GameObject::Create("Blocker");
  // Both listeners are added before this line because creating the blocker already reports
  // "locked".
  auto* blocker = go->AddComponent<CanvasBlocker>();
  Engine::UI::PointerEventData data(Engine::UI::EventSystem::Current());
  blocker->OnPointerClick(data);
  // Deactivating the object is what reports "unlocked"; the component does not have to be
  // destroyed.
  go->SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"locked", "click", "unlocked"}));
}

}  // namespace
