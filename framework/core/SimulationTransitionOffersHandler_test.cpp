/*
 * Drives simulated transitions through SceneLoaderBase with one registered offer, and checks what
 * is loaded, audible and visible at each stage. The fixture collects analytics logs and the
 * caller's callback in one events list, so a single comparison proves both their content and their
 * order. The cases cover an offer that shows its scene, a transition no offer takes, and an offer
 * scene that fails to load.
 */
#include "framework/core/SimulationTransitionOffersHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneOfferBase.h"
#include "framework/core/SceneTransitionFixture.h"
#include "framework/core/ServiceFade.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// Shows its scene during the ad break.
class PopupOffer : public SceneOfferBase {
 public:
  int priority() const override { return 50; }
  bool type() const override { return true; }
  std::string OfferScene() override { return "Popup"; }
  // Only AdBreak is listed, so a transition of another name, such as Pause, finds no taker.
  std::set<std::string> ScenesList() override { return {"AdBreak"}; }
};

class OffersSimulationTest : public SceneTransitionFixture {
 protected:
  std::vector<std::string> events;
  std::shared_ptr<PopupOffer> offer = std::make_shared<PopupOffer>();

  void SetUp() override {
    SceneTransitionFixture::SetUp();
    world.WriteData("scenes/Level.json", R"({"objects": [
      {"name": "LevelCamera", "components": [{"type": "AudioListener"}]}]})");
    // The first root has no listener, so the muting has to search past it; the second camera shows
    // that only one listener is turned off.
    world.WriteData("scenes/Popup.json", R"({"objects": [
      {"name": "Backdrop"},
      {"name": "PopupCamera", "components": [{"type": "AudioListener"}]},
      {"name": "SecondCamera", "components": [{"type": "AudioListener"}]}]})");
    Engine::SceneManager::LoadSceneNow("Level");
    SceneLoaderBase::AddOffer(offer);
    // Only the simulated transition's own screen event is under test: the hub's screens of
    // the real scene changes are suppressed.
    AnalyticsManager::OnScreenViewLog() += [](std::string& name, Engine::Scene*) { name.clear(); };
    // Reads the "message" field with at(), which throws if a logged event comes without it.
    AnalyticsManager::OnLogEvent() += Engine::Delegate<void(const std::string&, const AnalyticsManager::Fields&)>(
        [this](const std::string& name, const AnalyticsManager::Fields& fields) {
          events.push_back(name + ":" + fields.at("message"));
        });
  }
  // The popup's state is read when the callback runs, so the recorded text shows whether the
  // unload came before it.
  SceneLoaderBase::Callback Record() {
    return [this] {
      events.push_back(std::string("screen changed, popup ") +
                       (Engine::SceneManager::GetSceneByName("Popup") ? "loaded" : "gone"));
    };
  }
  static bool ListenerEnabled(const char* object) {
    return Engine::GameObject::Find(object)->GetComponent<Engine::AudioListener>()->Enabled();
  }
  // The 5 s limit turns a stuck transition into a failed assertion instead of a hang.
  bool WaitForTransition() {
    return world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
};

}  // namespace

TEST_F(OffersSimulationTest, AnOfferSceneShowsOnTopUntilTheOfferCompletes) {
  // Proves that no event system exists beforehand, so the one found later was created during the
  // transition.
  ASSERT_FALSE(Engine::UI::EventSystem::Current());
  SceneLoaderBase::SimulateTransition("AdBreak", Record(), 0.2f);
  // The handler mutes the listener before it makes the scene active, so the listeners can be
  // checked as soon as this holds.
  ASSERT_TRUE(world.runtime().RunUntil([] { return SceneLoaderBase::IsSceneActive("Popup"); }, 5));
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Level"));
  EXPECT_FALSE(ListenerEnabled("PopupCamera"));
  EXPECT_TRUE(ListenerEnabled("SecondCamera"));
  EXPECT_TRUE(ListenerEnabled("LevelCamera"));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), SceneLoaderBase::transition_simulation);
  // 0.3 s outlasts the 0.2 s fade back, so the curtain must be gone while the transition itself is
  // still running.
  world.runtime().RunFor(0.3f);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());  // the offer scene is in view
  EXPECT_TRUE(Engine::UI::EventSystem::Current());
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  // Neither the screen log nor the callback may come while the offer is still open.
  EXPECT_TRUE(events.empty());

  offer->OnComplete();
  ASSERT_TRUE(WaitForTransition());
  // "gone" proves that the offer scene was unloaded before the caller's action ran.
  EXPECT_EQ(events, (std::vector<std::string>{"LogScreen:AdBreak", "screen changed, popup gone"}));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Level");
  const auto lines = LoaderLines();
  for (const char* expected :
       {"Load Offer scene: Popup", "Complete offer", "Complete SimulationTransitionOffersHandler: AdBreak"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(OffersSimulationTest, WithoutATakerItOnlyFadesAndCallsBack) {
  SceneLoaderBase::SimulateTransition("Pause", Record(), 0.2f);
  // 0.15 s is less than the 0.2 s fade, so the screen is not yet dark and nothing may have been
  // reported.
  world.runtime().RunFor(0.15f);
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(WaitForTransition());
  EXPECT_EQ(events, (std::vector<std::string>{"LogScreen:Pause", "screen changed, popup gone"}));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Level");
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("Popup"), nullptr);
  EXPECT_EQ(LoaderLines().back(), "Simulation call Screen Changed event");
  // The callback comes as the fade back begins, so the curtain needs another 0.2 s to clear; 0.25
  // s leaves a margin.
  world.runtime().RunFor(0.25f);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
}

TEST_F(OffersSimulationTest, AnOfferSceneThatCannotLoadLetsTheSimulationFinish) {
  // Three ways to fail: a missing file, text that does not parse, and valid JSON whose "objects"
  // is a string instead of a list.
  const char* const contents[] = {nullptr, "{ not json", R"({"objects": "none"})"};  // none: no file
  for (const char* content : contents) {
    const std::string label = content ? content : "no file";
    if (content) world.WriteData("scenes/Popup.json", content);
    else std::filesystem::remove(world.DataDir() / "scenes/Popup.json");
    // All passes share one fixture, so events of the pass before would otherwise spoil the
    // comparison.
    events.clear();
    // The same offer is asked again in each pass, so a failed load must not stop it from being
    // taken the next time.
    SceneLoaderBase::SimulateTransition("AdBreak", Record(), 0.2f);
    ASSERT_TRUE(WaitForTransition()) << label;
    EXPECT_TRUE(log.Contains("Load Offer scene: Popup")) << label;
    EXPECT_EQ(events, (std::vector<std::string>{"LogScreen:AdBreak", "screen changed, popup gone"})) << label;
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Level") << label;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Popup"), nullptr) << label;
    world.runtime().RunFor(0.3f);
    EXPECT_FALSE(ServiceFade::IsCurtainShown()) << label;
  }
}
