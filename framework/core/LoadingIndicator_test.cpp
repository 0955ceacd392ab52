// The three loading indicators: each shows the loader's progress reports while enabled.
#include "framework/core/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/io/TextFormatter.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/LoadingPercent.h"
#include "framework/core/LoadingProgressRect.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// Prints at most three decimals and no trailing zeros, so 0.456f compares as "0.456" and 0 as "0",
// whatever the float's last digits are.
std::string Number(float value) { return Engine::TextFormatter::ToText(value, "0.###"); }

// How one indicator kind is built and what it shows.
struct IndicatorKind {
  const char* name;
  // Runs before the indicator is added, because Awake looks its component up once and keeps the
  // result.
  std::function<void(Engine::GameObject*)> addTarget;  // what it drives
  std::function<Engine::Behaviour*(Engine::GameObject*)> add;
  // Has to differ from whenEnabled, or the checks for a reset would pass without one.
  std::function<void(Engine::GameObject*)> scramble;  // a value no report gives
  std::function<std::string(Engine::GameObject*)> shown;
  const char* whenEnabled;
  const char* at0456;
};

// The progress rect needs no extra target, since the test gives each object a RectTransform before
// addTarget runs.
const IndicatorKind kinds[] = {
    {"LoadingIndicator", [](Engine::GameObject* o) { o->AddComponent<Engine::UI::Image>(); },
     [](Engine::GameObject* o) { return static_cast<Engine::Behaviour*>(o->AddComponent<LoadingIndicator>()); },
     [](Engine::GameObject* o) { o->GetComponent<Engine::UI::Image>()->SetFillAmount(0.7f); },
     [](Engine::GameObject* o) { return Number(o->GetComponent<Engine::UI::Image>()->FillAmount()); }, "0", "0.456"},
    {"LoadingPercent", [](Engine::GameObject* o) { o->AddComponent<Engine::UI::Text>(); },
     [](Engine::GameObject* o) { return static_cast<Engine::Behaviour*>(o->AddComponent<LoadingPercent>()); },
     [](Engine::GameObject* o) { o->GetComponent<Engine::UI::Text>()->SetText("stale"); },
     [](Engine::GameObject* o) { return o->GetComponent<Engine::UI::Text>()->GetText(); }, "", "45.6%"},
    {"LoadingProgressRect", [](Engine::GameObject*) {},
     [](Engine::GameObject* o) { return static_cast<Engine::Behaviour*>(o->AddComponent<LoadingProgressRect>()); },
     [](Engine::GameObject* o) {
       // Moves both axes, so a reset has to bring y back to 1 as well as x to 0.
       o->GetComponent<Engine::UI::RectTransform>()->SetAnchorMax({0.7f, 0.3f});
     },
     [](Engine::GameObject* o) {
       const Engine::Vector2 max = o->GetComponent<Engine::UI::RectTransform>()->AnchorMax();
       return Number(max.x) + "," + Number(max.y);
     },
     "0,1", "0.456,1"},
};

class LoadingIndicatorTest : public SceneTransitionFixture {};

}  // namespace

// Takes each kind through one life: enabled, reported to, disabled, enabled again, destroyed. The
// target is scrambled before both enablings, so the expected start value can only come from
// ResetDisplay.
TEST_F(LoadingIndicatorTest, EachFollowsTheReportsWhileEnabledOnly) {
  for (const IndicatorKind& kind : kinds) {
    Engine::GameObject* object = Engine::GameObject::Create(kind.name);
    object->AddComponent<Engine::UI::RectTransform>();
    kind.addTarget(object);
    kind.scramble(object);
    Engine::Behaviour* indicator = kind.add(object);
    EXPECT_EQ(kind.shown(object), kind.whenEnabled) << kind.name;
    // Frames alone must change nothing: the display moves on reports, not by polling.
    world.runtime().RunFrames(2);
    EXPECT_EQ(kind.shown(object), kind.whenEnabled) << kind.name << ": changed without a report";

    // No frame is stepped between the report and the check, so the listener has to be called
    // within ChangeLoadProgress itself.
    SceneLoaderBase::ChangeLoadProgress(0.456f);
    EXPECT_EQ(kind.shown(object), kind.at0456) << kind.name;

    indicator->SetEnabled(false);
    // Uses a value other than 0.456, otherwise a report that still got through would leave the
    // same text and go unnoticed.
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    EXPECT_EQ(kind.shown(object), kind.at0456) << kind.name << ": followed a report while disabled";

    kind.scramble(object);
    indicator->SetEnabled(true);
    EXPECT_EQ(kind.shown(object), kind.whenEnabled) << kind.name << ": not reset when enabled again";
    // Destroyed while enabled, so the listener has to leave the event as part of its destruction;
    // it also keeps this kind out of the next round's reports.
    Engine::Object::DestroyImmediate(object);
    SceneLoaderBase::ChangeLoadProgress(0.5f);  // a destroyed indicator no longer listens
  }
}

// Runs a real transition with a curtain built from data, so LoadingPercent is created and fed by
// the loader and not by hand.
TEST_F(LoadingIndicatorTest, TheCurtainsPercentShowsATransitionsProgress) {
  world.WriteData("resources/FadeScreen.json", R"({"objects": [
    {"name": "FadeScreen", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0},
      {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "ServiceFade"}], "children": [
      {"name": "Wipe", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Loading", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LoadingPercent"}]}]}]})");
  std::vector<std::string> shown;
  Engine::Ref<Engine::UI::Text> percent;
  SceneLoaderBase::AddLoadProgressHandler(Engine::Delegate<void(float)>([&](float) {
    // The curtain does not exist yet when this handler is added, so the text is looked up during
    // reports and kept once found. A "?" marks a report with no text to read, which differs from a
    // text that is still empty.
    if (!percent)
      if (Engine::GameObject* loading = Engine::GameObject::Find("Loading"))
        percent = loading->GetComponent<Engine::UI::Text>();
    shown.push_back(percent ? percent->GetText() : "?");
  }));
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  ASSERT_FALSE(shown.empty());
  // Handlers run in the order added: this one, added first, sees the text before the report.
  EXPECT_EQ(shown.front(), "");
  ASSERT_TRUE(percent);
  // Read from the text directly: the handler's last entry was taken before the final report
  // reached the text, so it lags one report behind.
  EXPECT_EQ(percent->GetText(), "100.0%");
}
