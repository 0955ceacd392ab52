// The window registry and the window base on the virtual clock: registration by id and
// group, the fades in unscaled time, the visibility questions, analytics on every show and
// forgetting windows on a scene switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/BaseWindow.h"
#include "game/shell/WindowService.h"

using namespace Engine;
using namespace Game::Scripts::Infrastructure;
using Engine::UI::CanvasGroup;

namespace {

// Stands in for the scene switcher: it keeps the subscribed handlers in a list and calls them when
// a test switches scenes, without loading anything. The list is public so that a test can see
// whether the service has unsubscribed.
class FakeSceneLoader final : public ISceneLoaderService {
 public:
  std::vector<SwitchToSceneHandler> handlers;

  void AddOnSwitchToScene(SwitchToSceneHandler handler) override { handlers.push_back(std::move(handler)); }
  // Relies on handlers comparing equal when they name the same object and method, as the service
  // removes itself with a newly built one.
  void RemoveOnSwitchToScene(const SwitchToSceneHandler& handler) override { std::erase(handlers, handler); }
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes scene) override {
    for (const auto& handler : handlers) handler(scene);
  }
  void SwitchToSceneWithNet() override { SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo); }
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
};

// Keeps each event as one string, so a test can compare a whole sequence at once. For an event
// without a panel_name, at() throws and the test fails.
class RecordingAnalytics final : public ISendAnalyticsService {
 public:
  std::vector<std::string> sent;  // "event panel_name"
  void Send(const std::string& eventName, const ORBEX::AnalyticsManager::Fields& parameters) override {
    sent.push_back(eventName + " " + parameters.at("panel_name"));
  }
};

class WindowsTest : public ::testing::Test {
 protected:
  // Taken from the class under test, so the waits below follow a change of the default duration.
  static constexpr float kFade = BaseWindow::kDefaultFadeDuration;

  // Members are constructed in this order and destroyed in reverse, so the world is there before
  // the service and outlives it.
  Testing::TestWorld world;
  Testing::LogCapture log;
  std::shared_ptr<FakeSceneLoader> loader = std::make_shared<FakeSceneLoader>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  // Subscribes to loader while it is being constructed, so loader has to be declared above it.
  WindowService windows{loader};

  // A window as the templates make them: its id from the object's name, and either shown
  // (active, opaque) or hidden (inactive, transparent).
  BaseWindow* MakeWindow(const std::string& name, WindowGroupId group, bool shown, bool register_ = true) {
    GameObject* object = GameObject::Create(name);
    // The canvas group goes on before the BaseWindow, which reports a missing one as soon as it is
    // added.
    auto* canvasGroup = object->AddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    auto* window = object->AddComponent<BaseWindow>();
    window->groupId = group;
    window->Construct(analytics);
    // Set directly and not through Show or Hide, so no fade starts and no analytics event is sent
    // while a test is being set up.
    object->SetActive(shown);
    // Passed as false by a test that puts the window into a registry of its own.
    if (register_) windows.RegisterWindow(window);
    return window;
  }
  static float Alpha(BaseWindow* window) { return window->GetCanvasGroup()->Alpha(); }
  static bool Active(const BaseWindow* window) { return window->GetGameObject()->ActiveSelf(); }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
};

}  // namespace

TEST_F(WindowsTest, ShowFadesInAndHideFadesOutInUnscaledTimeWhileTheGameIsPaused) {
  BaseWindow* panel = MakeWindow("DiePanel", WindowGroupId::Popup, false);
  ASSERT_EQ(panel->WindowId(), "DiePanel");
  // At a time scale of zero a fade in game time would stand still, so any movement of the alpha
  // below proves that unscaled time drives it.
  Time::SetTimeScale(0.0f);

  panel->Show();
  EXPECT_TRUE(Active(panel));
  RunFor(kFade / 2);
  // Half the duration should leave the alpha somewhere in the middle; the wide band from 0.2 to
  // 0.8 leaves room for frame steps and the shape of the curve.
  EXPECT_GT(Alpha(panel), 0.2f);
  EXPECT_LT(Alpha(panel), 0.8f);
  EXPECT_TRUE(panel->GetCanvasGroup()->Interactable()) << "takes input as soon as the fade starts";
  EXPECT_TRUE(panel->GetCanvasGroup()->BlocksRaycasts());
  EXPECT_FALSE(windows.IsWindowVisible("DiePanel")) << "half faded";
  // With the half before it this makes 1.5 durations, well past the end of the fade.
  RunFor(kFade);
  EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
  EXPECT_TRUE(windows.IsWindowVisible("DiePanel"));

  panel->Hide();
  RunFor(kFade / 2);
  // Deactivation has to wait for the end of the fade out, as an inactive object would vanish at
  // once; input stays on just as long.
  EXPECT_TRUE(Active(panel)) << "still fading out";
  EXPECT_TRUE(panel->GetCanvasGroup()->Interactable());
  RunFor(kFade);
  EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
  EXPECT_FALSE(Active(panel));
  EXPECT_FALSE(panel->GetCanvasGroup()->Interactable());
  EXPECT_FALSE(panel->GetCanvasGroup()->BlocksRaycasts());
}

TEST_F(WindowsTest, AShowDuringAHideCancelsItAndFadesBackFromWhereTheAlphaIs) {
  BaseWindow* panel = MakeWindow("WinPanel", WindowGroupId::Popup, true);
  panel->Hide();
  RunFor(kFade / 2);
  // The show has to begin from a partial alpha, so the two asserts make sure that the hide really
  // was under way and not yet finished.
  const float halfway = Alpha(panel);
  ASSERT_GT(halfway, 0.2f);
  ASSERT_LT(halfway, 0.8f);

  panel->Show();
  // Follows the minimum over all frames, because a jump to 0 followed by a full fade in would end
  // at the same alpha of 1.
  float lowest = halfway;
  for (int frame = 0; frame < 60; ++frame) {
    world.runtime().Step();
    lowest = std::min(lowest, Alpha(panel));
    ASSERT_TRUE(Active(panel)) << "the cancelled hide never deactivates the window (frame " << frame << ")";
  }
  // The margin of 0.05 allows a slight further drop: from a halfway of 0.5 the alpha may reach
  // 0.45, but not 0.
  EXPECT_GE(lowest, halfway - 0.05f) << "no jump back to either end";
  EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
  EXPECT_TRUE(panel->GetCanvasGroup()->Interactable());
}

TEST_F(WindowsTest, AWindowWithoutACanvasGroupShowsAndHidesAtOnce) {
  GameObject* object = GameObject::Create("Bare");
  auto* window = object->AddComponent<BaseWindow>();
  EXPECT_TRUE(log.Contains("BaseWindow 'Bare': the window has no CanvasGroup"));
  windows.RegisterWindow(window);
  // No frame is run between these calls and their checks, since with no alpha to fade the object
  // is switched within the call itself.
  window->Hide();
  EXPECT_FALSE(object->ActiveSelf());
  window->Show();
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_FALSE(windows.IsWindowVisible("Bare")) << "no alpha to read";
}

TEST_F(WindowsTest, EveryShowOfAnAnalyticsWindowSendsOpenPanelAlsoWhenAlreadyVisible) {
  BaseWindow* rating = MakeWindow("RateMePanel", WindowGroupId::Popup, false);
  rating->SendAnalytics = true;
  BaseWindow* hud = MakeWindow("CharacterUi", WindowGroupId::HUD, false);
  rating->Show();
  // One second lets the first fade finish, so the second Show meets a window that is fully visible
  // and still has to send its event.
  RunFor(1.0f);
  rating->Show();
  // SendAnalytics is not set on hud, so this show must add nothing to the two events expected
  // below.
  hud->Show();
  EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Open_panel RateMePanel", "Open_panel RateMePanel"}));
}

TEST_F(WindowsTest, ALaterWindowUnderTheSameIdReplacesTheEarlierOneAndBothObjectsStay) {
  BaseWindow* first = MakeWindow("SettingPanel", WindowGroupId::Popup, false);
  BaseWindow* second = MakeWindow("SettingPanel", WindowGroupId::Popup, false);
  // These handles turn empty when their object is destroyed, which a raw pointer could not reveal;
  // the check further down depends on it.
  const Ref<BaseWindow> firstHandle(first), secondHandle(second);
  // The id leads to second alone, since its registration replaced first under the same key.
  windows.ShowWindow("SettingPanel");
  RunFor(1.0f);
  EXPECT_FALSE(Active(first));
  EXPECT_TRUE(Active(second));
  windows.HideWindow("SettingPanel");
  RunFor(1.0f);
  EXPECT_FALSE(Active(second));
  EXPECT_TRUE(firstHandle && secondHandle);
  windows.ShowWindow("NoSuchWindow");  // nothing happens
  windows.RegisterWindow(nullptr);     // ignored
}

TEST_F(WindowsTest, ShowInGroupHidesTheWholeGroupThenShowsAndRecordsTheTarget) {
  BaseWindow* die = MakeWindow("DiePanel", WindowGroupId::Popup, true);
  BaseWindow* win = MakeWindow("WinPanel", WindowGroupId::Popup, false);
  BaseWindow* hud = MakeWindow("CharacterUi", WindowGroupId::HUD, true);

  windows.ShowInGroup(WindowGroupId::Popup, "WinPanel");
  RunFor(1.0f);
  EXPECT_FALSE(Active(die));
  EXPECT_TRUE(windows.IsWindowVisible("WinPanel"));
  EXPECT_TRUE(windows.IsWindowVisible("CharacterUi")) << "another group is left alone";

  // An id that is not registered hides the whole group and shows nothing.
  windows.ShowInGroup(WindowGroupId::Popup, "ChooseNamePanel");
  RunFor(1.0f);
  EXPECT_FALSE(Active(win));
  EXPECT_FALSE(Active(die));

  // No frame passes between the show and the hide, so the hide has to win over a fade in that has
  // only just been asked for.
  windows.ShowInGroup(WindowGroupId::Popup, "DiePanel");
  windows.HideGroup(WindowGroupId::Popup);
  RunFor(1.0f);
  EXPECT_FALSE(Active(die));
  EXPECT_TRUE(Active(hud));
}

TEST_F(WindowsTest, IsAnyWindowShowedIsFalseOnlyWhileAPopupOrOverlayIsActive) {
  // One registry content with the answer expected for it; expected is true when the row has no
  // active popup or overlay.
  struct Row {
    const char* what;
    std::vector<std::pair<WindowGroupId, bool>> windows;  // group, shown
    bool expected;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"empty registry",      {},                                                                true},
      {"HUD shown",           {{WindowGroupId::HUD, true}},                                      true},
      {"Main shown",          {{WindowGroupId::Main, true}, {WindowGroupId::None, true}},        true},
      {"Popup hidden",        {{WindowGroupId::Popup, false}, {WindowGroupId::HUD, true}},       true},
      {"Popup shown",         {{WindowGroupId::HUD, true}, {WindowGroupId::Popup, true}},        false},
      {"Overlay shown",       {{WindowGroupId::Overlay, true}},                                  false},
  };
  // clang-format on
  for (const Row& row : rows) {
    // A registry for each row keeps the windows of earlier rows out of the count, and the
    // fixture's own registry stays empty for the second half of the test.
    WindowService registry{loader};
    int n = 0;
    for (const auto& [group, shown] : row.windows) {
      // The counter keeps ids within a row apart, as in "Main shown0" and "Main shown1"; with
      // equal ids the second window would replace the first.
      BaseWindow* window = MakeWindow(std::string(row.what) + std::to_string(n++), group, shown, false);
      registry.RegisterWindow(window);
    }
    EXPECT_EQ(registry.IsAnyWindowShowed(), row.expected) << row.what;
  }

  BaseWindow* popup = MakeWindow("CoffeeBreakPanel", WindowGroupId::Popup, true);
  popup->Hide();
  RunFor(kFade / 2);
  EXPECT_FALSE(windows.IsAnyWindowShowed()) << "a popup still fading out counts as open";
  // Now 1.5 durations after Hide, the object has been deactivated and no longer counts.
  RunFor(kFade);
  EXPECT_TRUE(windows.IsAnyWindowShowed());
}

TEST_F(WindowsTest, ASceneSwitchForgetsEveryWindowAndDestroyedWindowsAreSkipped) {
  BaseWindow* popup = MakeWindow("DiePanel", WindowGroupId::Popup, true);
  MakeWindow("CharacterUi", WindowGroupId::HUD, true);
  // Also records an active window for the group, so the switch finds both of the service's maps
  // filled.
  windows.ShowInGroup(WindowGroupId::HUD, "CharacterUi");
  ASSERT_FALSE(windows.IsAnyWindowShowed());

  loader->SwitchToScene(ORBEX::Scenes::MainMenu);
  EXPECT_TRUE(windows.IsAnyWindowShowed()) << "the old scene's popup is forgotten";
  EXPECT_FALSE(windows.IsWindowVisible("CharacterUi"));
  windows.HideWindow("DiePanel");
  RunFor(1.0f);
  EXPECT_TRUE(Active(popup)) << "a forgotten window is out of the registry's reach";

  // A scene change past the switcher leaves entries whose windows are gone.
  BaseWindow* overlay = MakeWindow("CoffeeBreakPanel", WindowGroupId::Overlay, true);
  ASSERT_FALSE(windows.IsAnyWindowShowed());
  Object::Destroy(overlay->GetGameObject());
  // The step lets the destruction take effect, after which the registry's handle no longer yields
  // a window.
  world.runtime().Step();
  EXPECT_TRUE(windows.IsAnyWindowShowed());
  EXPECT_FALSE(windows.IsWindowVisible("CoffeeBreakPanel"));
  // No check follows these two calls; they just have to get through for an id whose window is
  // gone.
  windows.ShowWindow("CoffeeBreakPanel");
  windows.ShowInGroup(WindowGroupId::Overlay, "CoffeeBreakPanel");
}

TEST(WindowServiceLifetime, ItLeavesTheSwitchersEventWhenDisposed) {
  Testing::TestWorld world;
  auto loader = std::make_shared<FakeSceneLoader>();
  { WindowService windows{loader}; }
  // The inner braces end the service while the loader lives on, so an empty list shows that the
  // destructor took its handler out.
  EXPECT_TRUE(loader->handlers.empty());
}

TEST(WindowGroupIdNames, EveryMemberReadsBackFromItsNameAndOtherNamesAreRefused) {
  for (WindowGroupId group :
       {WindowGroupId::None, WindowGroupId::Main, WindowGroupId::HUD, WindowGroupId::Popup, WindowGroupId::Overlay}) {
    // Starts at None, so for the other four groups the comparison below shows that the parse
    // really wrote its result.
    WindowGroupId parsed = WindowGroupId::None;
    ASSERT_TRUE(TryParseWindowGroupId(WindowGroupIdName(group), parsed)) << WindowGroupIdName(group);
    EXPECT_EQ(parsed, group);
  }
  EXPECT_EQ(WindowGroupIdName(WindowGroupId::Popup), "Popup");
  WindowGroupId parsed = WindowGroupId::Main;
  // "popup" differs from a member by case alone, and "3" is refused although it is the number of
  // Popup: numbers are not taken in place of names.
  for (const char* name : {"popup", "3", "", "Dialog"}) EXPECT_FALSE(TryParseWindowGroupId(name, parsed)) << name;
  // A refused name must leave the output as it was; starting from Main, a reset to None would
  // show.
  EXPECT_EQ(parsed, WindowGroupId::Main);
}
