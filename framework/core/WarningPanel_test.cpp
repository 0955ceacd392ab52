// The service panel on the virtual clock with the shipped template: panels made and closed in
// unscaled time (so also while the game is paused), the ready-made modes, the background
// click, the ordered-view link and the empty panel made without a template.
#include "framework/core/WarningPanel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/ServiceContainer.h"

using namespace ORBEX;
using Languages = ORBEX::Languages;

namespace {

// Tap takes a full scene path, so tests append a part's path to this one; Part, below, searches
// from a given panel instead.
constexpr const char* kPanelPath = "ServiceContainer/ServiceCanvas/WarningPanel(Clone)";

// An ordered view that just remembers what it was told.
class OverlayView : public Engine::Behaviour, public IOrderedView {
 public:
  // Switching the whole object off keeps the overlay's visible state in step with what the ordered
  // views tell it.
  void OnVisibilityChanged(bool visible) override { GetGameObject()->SetActive(visible); }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

class WarningPanelTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  // Gives null for a path the panel lacks. Callers that chain GetComponent straight on the result
  // rely on the part being there.
  static Engine::GameObject* Part(WarningPanel* panel, const char* path) {
    Engine::Transform* t = panel->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
  }
  // A missing part and a hidden one both give an empty string, so matching a non-empty text also
  // proves that the label is on screen.
  static std::string TextOf(WarningPanel* panel, const char* path) {
    Engine::GameObject* go = Part(panel, path);
    return go && go->ActiveInHierarchy() ? go->GetComponent<Engine::UI::Text>()->GetText() : "";
  }
  // Checks the whole parent chain, so a part that is itself on but sits under a switched-off
  // parent counts as inactive.
  static bool Active(WarningPanel* panel, const char* path) {
    Engine::GameObject* go = Part(panel, path);
    return go && go->ActiveInHierarchy();
  }
};

TEST_F(WarningPanelTest, EveryShowMakesANewPanelAndHideClosesOnlyTheNewest) {
  Engine::Ref<WarningPanel> first = WarningPanel::Show("first", true);
  Engine::Ref<WarningPanel> second = WarningPanel::Show("second", true);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(WarningPanel::Current(), second.Get());
  WarningPanel::Hide();
  // The first panel is still open here: closing the newest does not make an older one current
  // again.
  EXPECT_FALSE(WarningPanel::IsShown());
  // The extra 0.05 s carries the clock past the end of the hide animation, so the object is gone
  // and its Ref reads false.
  RunFor(WarningPanel::kHideAnimationSeconds + 0.05f);
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_EQ(TextOf(first.Get(), "Window/Message"), "first");
  EXPECT_FALSE(first->IsDisposed());
}

// The template's animator fades the panel in while its window grows to full size, and fades
// and shrinks it before it goes, on the real clock: the same while the game is paused.
TEST_F(WarningPanelTest, APanelFadesInAndOutWithItsAnimationInRealTime) {
  // Both passes use the same tables, so any dependence on scaled time would fail the pass at scale
  // 0.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    Engine::Time::SetTimeScale(timeScale);
    // Held as a Ref because it turns false once the panel is destroyed, which the last check of
    // the pass reads.
    Engine::Ref<WarningPanel> panel = WarningPanel::Show("animated", true);
    Engine::Ref<Engine::UI::CanvasGroup> group = panel->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_TRUE(group) << "the panel fades through a canvas group";
    auto alpha = [&] { return group->Alpha(); };
    auto scale = [&] { return Part(panel.Get(), "Window")->GetTransform()->LocalScale().x; };
    // clang-format off
    const struct { float after; float alpha, scale; } opening[] = {
      {0.05f, 0.25f, 0.91f},   // after one frame and a bit: mostly see-through, still small
      {0.10f, 0.50f, 0.97f},
      {0.15f, 0.75f, 1.03f},   // a little past full size, then settling
      {0.30f, 1.00f, 1.00f},
    };
    // Both values run evenly over 0.3 s: halfway, at 0.15 s, alpha is 0.5 and the scale is 1 -
    // 0.15 / 2 = 0.925.
    const struct { float after; float alpha, scale; } closing[] = {
      {0.15f, 0.50f, 0.925f},
      {0.30f, 0.00f, 0.85f},
    };
    // clang-format on
    float elapsed = 0;
    for (const auto& at : opening) {
      // The times in the table count from the start of the phase, so only the difference is run:
      // 0.05, 0.05, 0.05 and then 0.15 s.
      RunFor(at.after - elapsed);
      elapsed = at.after;
      EXPECT_NEAR(alpha(), at.alpha, 0.1f) << "opening, " << at.after << " s";
      EXPECT_NEAR(scale(), at.scale, 0.03f) << "opening, " << at.after << " s";
    }
    panel->HideMessage();
    elapsed = 0;
    for (const auto& at : closing) {
      RunFor(at.after - elapsed);
      elapsed = at.after;
      // The panel must outlive its fade, even at alpha 0. This is an ASSERT because the two
      // lambdas below reach through the panel and its group.
      ASSERT_TRUE(panel) << "closing, " << at.after << " s";
      EXPECT_NEAR(alpha(), at.alpha, 0.1f) << "closing, " << at.after << " s";
      EXPECT_NEAR(scale(), at.scale, 0.03f) << "closing, " << at.after << " s";
    }
    // Runs what is left of the hide time after the last sample at 0.3 s, plus a small margin.
    RunFor(WarningPanel::kHideAnimationSeconds - elapsed + 0.05f);
    EXPECT_FALSE(panel) << "the close completes";
  }
}

TEST_F(WarningPanelTest, BelowTheFadeAPanelIsTheCanvasesFirstChildAndAnOrderedView) {
  struct Row {
    bool aboveFade, ordered;
    bool firstChild, isView;
  };
  // The last row asks for an ordered view above the fade and expects none: being above the fade
  // overrides the ordered flag.
  for (const Row& row : {Row{false, true, true, true}, Row{false, false, true, false}, Row{true, true, false, false}}) {
    // With a single child, index 0 would also be the last index and the two position checks below
    // could not both hold.
    WarningPanel::Show("placed", false);  // something else on the canvas to compare with
    WarningPanel* panel = WarningPanel::Show(row.aboveFade, row.ordered);
    Engine::Transform* canvas = ServiceContainer::canvas()->GetTransform();
    const int index = panel->GetTransform()->GetSiblingIndex();
    EXPECT_EQ(index == 0, row.firstChild) << row.aboveFade << row.ordered;
    EXPECT_EQ(index == canvas->ChildCount() - 1, !row.firstChild) << row.aboveFade << row.ordered;
    // There may be no view at all, so the node is tested before it is compared.
    auto top = OrderedViewsManager::topNode();
    EXPECT_EQ(top && top->Equals(panel), row.isView) << row.aboveFade << row.ordered;
    // Panels stay open from row to row, so the view is taken off the stack before the next one.
    // The call is also made for rows that added no view.
    OrderedViewsManager::RemoveView(panel);
  }
}

TEST_F(WarningPanelTest, AutomaticCloseCountsRealTimeEvenWhileTheGameIsPaused) {
  Engine::Time::SetTimeScale(0);
  struct Row {
    float delay;
    float wait;
    bool closed;
  };
  // A delay of 3 s is probed just before and just after it runs out; the negative delay must never
  // close the panel, here checked over 30 s.
  for (const Row& row : {Row{3, 2.9f, false}, Row{3, 3.05f, true}, Row{-20, 30, false}}) {
    Engine::Ref<WarningPanel> panel = WarningPanel::Show("timed", true)->HideMessage(row.delay);
    RunFor(row.wait);
    // Closing marks the panel disposed at once, while the object lives on for its hide animation,
    // so it can still be asked here.
    EXPECT_EQ(panel->IsDisposed(), row.closed) << row.delay << " after " << row.wait;
    // In the first row this reaches 2.95 s plus the animation, short of the 3 s plus the animation
    // at which the object goes, so that panel must still exist.
    RunFor(WarningPanel::kHideAnimationSeconds + 0.05f);
    EXPECT_EQ(!panel, row.closed) << row.delay << " after " << row.wait;
    // The panel with the negative delay has to be closed by hand; the second that follows lets the
    // closing finish before the next row.
    if (panel) panel->HideMessage();
    RunFor(1);
  }
}

TEST_F(WarningPanelTest, TryLaterKeepsTheCurrentPanel) {
  WarningPanel* current = WarningPanel::Show("busy", true);
  // The same pointer and the old message show that the call neither opens a second panel nor
  // rewrites the busy one.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(), current);
  EXPECT_EQ(TextOf(current, "Window/Message"), "busy");
  current->HideMessage();
  WarningPanel* later = WarningPanel::ShowWarningTryLater();
  // No time has run since the close, so the old object still exists and its address cannot have
  // been reused for the new panel.
  EXPECT_NE(later, current);
  EXPECT_EQ(TextOf(later, "Window/Message"), "Oh, something broken. Please try again later.");
}

TEST_F(WarningPanelTest, ReadyMadeTextsFollowTheLanguage) {
  using L = Languages::Language;
  struct Row {
    L language;
    const char* wait;
    const char* update;
  };
  // A language without its own text falls back to English for that text alone: German has a wait
  // text but shows the English update text.
  const Row rows[] = {
      {L::German, "Warten Sie mal", "Please update!"},
      {L::Romanian, "Please wait", "Please update!"},
      {L::Russian, "Пожалуйста, подождите", "Пожалуйста, обновите игру!"},
      {L::Arabic, "ارجوك انتظر", "Please update!"},
      {L::Chinese, "请耐心等待", "Please update!"},
  };
  for (const Row& row : rows) {
    // Set before the panels are made, so that they are filled in the row's language.
    UseLanguage(row.language);
    WarningPanel* wait = WarningPanel::ShowPleaseWait();
    EXPECT_EQ(TextOf(wait, "Window/Message"), row.wait);
    EXPECT_TRUE(wait->IsEndlessProgressEnabled());
    EXPECT_TRUE(Active(wait, "Window/Progress"));
    EXPECT_EQ(TextOf(WarningPanel::ShowUpdateApplication(), "Window/Message"), row.update);
  }
}

TEST_F(WarningPanelTest, ABackgroundClickClosesAPleaseWaitPanelButAClickOnItsWindowDoesNot) {
  Engine::Ref<WarningPanel> panel = WarningPanel::ShowPleaseWait();
  // Tap reports whether it hit the target, so a click that missed cannot pass for one the window
  // ignored.
  ASSERT_TRUE(Tap(std::string(kPanelPath) + "/Window"));
  EXPECT_FALSE(panel->IsDisposed());
  TapAt({20, 20});  // the dimmed screen around the window
  EXPECT_TRUE(panel->IsDisposed());
  EXPECT_FALSE(WarningPanel::IsShown());
}

// The panel the scene loader shows for a missing scene tells the player what is wrong and
// can be dismissed: by its OK button, the picture and the background.
TEST_F(WarningPanelTest, TheNoConnectionPanelHasItsTextAndEveryWayOutClosesIt) {
  // The entries with a leading slash are paths below the panel; the last is only a label and leads
  // to a tap at a screen point.
  for (const char* exit : {"/Window/Buttons/Accept", "/Window/Image", "the background"}) {
    Engine::Ref<WarningPanel> panel = WarningPanel::ShowNoConnection(true, true);
    EXPECT_EQ(TextOf(panel.Get(), "Window/Message"), "No internet connection");
    EXPECT_TRUE(Active(panel.Get(), "Window/Image"));
    // An image with no sprite would still count as active, so the picture itself is checked too.
    EXPECT_NE(Part(panel.Get(), "Window/Image")->GetComponent<Engine::UI::Image>()->GetSprite(), nullptr);
    if (exit[0] == '/') ASSERT_TRUE(Tap(std::string(kPanelPath) + exit)) << exit;
    else TapAt({20, 20});
    EXPECT_TRUE(panel->IsDisposed()) << exit;
    // Each pass looks its panel up by the same path, so the closed one has to be gone before the
    // next is shown.
    RunFor(1);
    EXPECT_FALSE(panel) << exit;
  }
  UseLanguage(Languages::Language::Russian);
  EXPECT_EQ(TextOf(WarningPanel::ShowNoConnection(), "Window/Message"), "Нет подключения к интернету");
}

TEST_F(WarningPanelTest, TheNoConnectionPictureBlinksInRealTime) {
  // With scaled time stopped, only a blink driven by real time can change the alpha.
  Engine::Time::SetTimeScale(0);
  WarningPanel* panel = WarningPanel::ShowNoConnection();
  auto* image = Part(panel, "Window/Image")->GetComponent<Engine::UI::Image>();
  RunFor(0.5f);
  // Alpha falls evenly from 1 to 0.25 in the first second, giving 1 - 0.75 * 0.5 = 0.625 at half a
  // second, and is back at 1 after two.
  EXPECT_NEAR(image->GetColor().a, 1 - 0.75f * 0.5f, 0.03f);
  RunFor(0.5f);
  EXPECT_NEAR(image->GetColor().a, 0.25f, 0.03f);
  RunFor(1);
  EXPECT_NEAR(image->GetColor().a, 1, 0.03f);
}

TEST_F(WarningPanelTest, AToggleIsShownSilentlyAtItsDefaultAndHiddenWithoutText) {
  int heard = 0;
  WarningPanel* panel = WarningPanel::Show("?", true)->SetToggle(
      "Remember", [&](bool) { ++heard; }, false);
  auto* toggle = Part(panel, "Window/Toggle")->GetComponent<Engine::UI::Toggle>();
  EXPECT_TRUE(toggle->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(TextOf(panel, "Window/Toggle/Label"), "Remember");
  // Starts as the opposite of the default, so the false read below must have been written by the
  // call.
  bool value = true;
  ASSERT_TRUE(panel->TryGetToggleValue(value));
  EXPECT_FALSE(value);
  // Applying the default must not reach the listener; the change made next must reach it exactly
  // once.
  EXPECT_EQ(heard, 0);
  toggle->SetIsOn(true);
  EXPECT_EQ(heard, 1);
  // An empty label hides the toggle.
  panel->SetToggle("");
  EXPECT_FALSE(toggle->GetGameObject()->ActiveSelf());
}

TEST_F(WarningPanelTest, AcceptAndCancelRunTheirActionAndCloseAtMostOnce) {
  int accepted = 0, cancelled = 0;
  // The false passed to OnAccept keeps the panel open after its action, so the same panel can then
  // be cancelled. The second OnCancel has an empty action, which must do no harm when clicked.
  Engine::Ref<WarningPanel> panel = WarningPanel::Show("Sure?", true)
                                        ->OnAccept([&] { ++accepted; }, false)
                                        ->OnCancel([&] { ++cancelled; })
                                        ->OnCancel({});
  ASSERT_TRUE(Tap(std::string(kPanelPath) + "/Window/Buttons/Accept"));
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(panel->IsDisposed());
  ASSERT_TRUE(Tap(std::string(kPanelPath) + "/Window/Buttons/Cancel"));
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(panel->IsDisposed());
  // Both OnCancel calls left a listener on the button, the empty one included, though the panel
  // closed once. The part can still be read because the hide animation has not run yet.
  EXPECT_EQ(Part(panel.Get(), "Window/Buttons/Cancel")->GetComponent<Engine::UI::Button>()->OnClick().Count(), 2u);
}

// A panel on its way out (closed, waiting for its hide animation) is not brought back by the
// ordered views: when a view that covered it goes away it stays closed and is not current.
TEST_F(WarningPanelTest, ADisposedPanelIgnoresLaterVisibilityChanges) {
  // Ordered, so that it is on the view stack and would be told about the overlay coming and going.
  Engine::Ref<WarningPanel> panel = WarningPanel::Show("leaving", false, true);
  panel->HideMessage();
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<OverlayView>();
  OrderedViewsManager::AddView(overlay, 0);
  // Removing the top view makes the one under it visible again, which must not revive the closing
  // panel.
  OrderedViewsManager::RemoveView(overlay);
  EXPECT_FALSE(WarningPanel::IsShown());
  RunFor(WarningPanel::kHideAnimationSeconds + 0.05f);
  EXPECT_FALSE(panel);
  // With the overlay removed and the panel destroyed, no node may be left behind.
  EXPECT_EQ(OrderedViewsManager::topNode(), nullptr);
}

TEST_F(WarningPanelTest, AnOverlappedPanelComesBackAsTheCurrentOneWithItsProgress) {
  Engine::Ref<WarningPanel> panel = WarningPanel::ShowPleaseWait(false, true);
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<OverlayView>();
  OrderedViewsManager::AddView(overlay, 0);
  // Covering switches the panel's object off without disposing of it.
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  // Another panel takes over as current and closes, so the covered one can only be current below
  // because it was uncovered.
  WarningPanel::Show("other", true)->HideMessage();
  OrderedViewsManager::RemoveView(overlay);
  EXPECT_EQ(WarningPanel::Current(), panel.Get());
  auto* fill = Part(panel.Get(), "Window/Progress")->GetComponent<Engine::UI::Image>();
  const float before = fill->FillAmount();
  Frames(10);
  EXPECT_NE(fill->FillAmount(), before);  // the indicator's routine runs again
}

TEST_F(WarningPanelTest, WithoutTheTemplateAnEmptyPanelTakesEveryCallAndShowsNothing) {
  // The template must go before the first Show, so that loading it fails.
  std::filesystem::remove(world.DataDir() / "resources" / "WarningPanel.json");
  Engine::Ref<WarningPanel> panel =
      WarningPanel::Show("lost", false)->SetTitle("t")->SetToggle("x")->OnAccept({})->SetEndlessProgress();
  // With no parts to act on, each setter still has to return the panel for chaining and do nothing
  // visible.
  panel->SetProgress(0.5f);
  EXPECT_TRUE(log.Contains("WarningPanel: Prefab not found to path WarningPanel"));
  EXPECT_TRUE(panel->IsEmptyPrefab());
  // The empty panel still counts as the current one, so Hide can find and close it.
  EXPECT_TRUE(WarningPanel::IsShown());
  bool value = false;
  EXPECT_FALSE(panel->TryGetToggleValue(value));
  WarningPanel::Hide();
  // A single frame is enough here; an empty panel does not wait for a hide animation.
  Frames(1);
  EXPECT_FALSE(panel);
}

TEST_F(WarningPanelTest, DeterminateProgressStopsTheEndlessOne) {
  WarningPanel* panel = WarningPanel::ShowPleaseWait();
  auto* fill = Part(panel, "Window/Progress")->GetComponent<Engine::UI::Image>();
  panel->SetProgress(0.3f);
  EXPECT_FALSE(panel->IsEndlessProgressEnabled());
  // These frames give the endless routine the chance to overwrite the fill, were it still running.
  Frames(5);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
  panel->HideProgressIndicator();
  EXPECT_FALSE(fill->GetGameObject()->ActiveSelf());
}

TEST_F(WarningPanelTest, TheUpdateNoticeOpensTheStoreOnAndroidAndClosesElsewhere) {
  WarningPanel* panel = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(TextOf(panel, "Window/TitleBar/Title"), "Update is available!");
  ASSERT_TRUE(Tap(std::string(kPanelPath) + "/Window/Buttons/Accept"));
  EXPECT_FALSE(panel->IsDisposed());  // the phone platform is the default
  ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(Engine::Application::OpenedUrls().back().rfind("market://details?id=", 0), 0u);
}

}  // namespace
