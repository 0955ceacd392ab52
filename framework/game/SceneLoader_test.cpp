/*
 * Drives the scene loader through real transitions in a simulated runtime and checks what the rest
 * of the game sees of them: the current scene member, change listeners, the button and back key
 * that start a switch, banner overrides and the screen's sleep timeout. Tests start a switch, run
 * the world with RunTransition until loading ends, then read the loader's static state or the
 * captured log. The fixture begins with MenuA active, which is no Scenes member, so the first
 * change is seen as coming from None.
 */
#include "framework/game/SceneLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/BaseBannerLifecycle.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/SceneTransitionFixture.h"
#include "framework/core/TransitionHandler.h"
#include "framework/game/GoToSceneButton.h"
#include "framework/game/InterstitialAdsOffer.h"
#include "framework/game/PremiumInterAdOffer.h"
#include "framework/game/SleeplessSceneOffer.h"
#include "framework/game/SwitchBackToScene.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;

namespace {

class GameSceneLoaderTest : public ORBEX::Testing::SceneTransitionFixture {
 protected:
  // The base set-up runs first, then two scenes with empty object lists are written, so that tests
  // can load GameScene and GameSceneEase by name.
  void SetUp() override {
    SceneTransitionFixture::SetUp();
    for (const char* name : {"GameScene", "GameSceneEase"})
      world.WriteData(std::string("scenes/") + name + ".json", R"({"objects": []})");
  }
  // Advances the runtime until the loader reports no transition in progress, with 5 as the limit
  // handed to RunUntil. Callers assert the result, because checks on the new scene mean nothing
  // while loading is still going on.
  bool RunTransition() {
    return world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  // The returned pointer is a plain one: it does not keep the component alive, so a test that
  // changes scenes must protect the object first.
  template <typename T>
  T* AddToNewObject(const char* name) {
    auto* object = Engine::GameObject::Create(name);
    return object->template AddComponent<T>();
  }
};

}  // namespace

// "5" is the numeric value of GameScene, yet it gives None because text is compared with member
// names alone. "InitScene" and the empty string match no member and give None too.
TEST(Scenes, NamesAreMemberNamesWithCaseIgnored) {
  struct Case {
    const char* name;
    Scenes scene;
  };
  for (const Case& c :
       {Case{"GameScene", Scenes::GameScene}, Case{"gamescene", Scenes::GameScene}, Case{"MAINMENU", Scenes::MainMenu},
        Case{"InitScene", Scenes::None}, Case{"None", Scenes::None}, Case{"5", Scenes::None}, Case{"", Scenes::None}})
    EXPECT_EQ(SceneFromName(c.name), c.scene) << c.name;
  EXPECT_EQ(SceneName(Scenes::GameSceneRozudKrelo), "GameSceneRozudKrelo");
}

TEST_F(GameSceneLoaderTest, TheCurrentSceneIsTheMemberOfTheActiveScenesName) {
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);  // MenuA is no member
  Engine::SceneManager::LoadSceneNow("GameScene");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::GameScene);
  // A scene really called "None" matches the None member, so its result cannot be told apart from
  // that of an unknown name. It has to be made active, since the active scene's name is what gets
  // looked up.
  Engine::SceneManager::CreateScene("None");
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("None"));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
}

TEST_F(GameSceneLoaderTest, SceneLoadedListenersHearEveryActiveSceneChangeInOrderAndSurviveAThrowingOne) {
  std::vector<std::string> heard;
  // Both delegates are kept in variables because the same objects are needed again for removal
  // with -=.
  SceneLoader::OnSceneLoadedDelegate thrower([](Scenes, Scenes) { throw std::runtime_error("listener broke"); });
  SceneLoader::OnSceneLoadedDelegate recorder(
      [&](Scenes from, Scenes to) { heard.push_back(SceneName(from) + ">" + SceneName(to)); });
  EXPECT_FALSE(SceneLoader::IsListeningToSceneChanges());
  // The thrower is added first, so every entry in heard shows that its exception did not keep the
  // next listener from being called.
  SceneLoader::OnSceneLoaded() += thrower;
  SceneLoader::OnSceneLoaded() += recorder;
  EXPECT_TRUE(SceneLoader::IsListeningToSceneChanges());

  SceneLoader::SwitchToScene(Scenes::MainMenu, 0.1f);  // through the loader
  ASSERT_TRUE(RunTransition());
  Engine::SceneManager::LoadSceneNow("GameScene");  // around it, as the shell's level loads do
  // MenuA maps to None, which explains the first entry; the second starts from MainMenu, where the
  // loader's own switch ended.
  EXPECT_EQ(heard, (std::vector<std::string>{"None>MainMenu", "MainMenu>GameScene"}));
  EXPECT_TRUE(log.Contains("listener broke"));  // the throwing listener was logged

  SceneLoader::OnSceneLoaded() -= thrower;
  // One listener is still attached here. Listening stops when the last one goes, and the load of
  // MainMenu below then leaves heard at its two entries.
  EXPECT_TRUE(SceneLoader::IsListeningToSceneChanges());
  SceneLoader::OnSceneLoaded() -= recorder;
  EXPECT_FALSE(SceneLoader::IsListeningToSceneChanges());
  Engine::SceneManager::LoadSceneNow("MainMenu");
  EXPECT_EQ(heard.size(), 2u);
}

// Refusal shows in three ways: no transition is returned, the loader stays idle and a message is
// logged.
TEST_F(GameSceneLoaderTest, ANoneTargetIsRefusedByTheNullSceneCheck) {
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::None, -1), nullptr);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(log.Contains("Switch to Null scene is impossible!"));
}

// Each case clicks a button that has both a name and a member target. A filled safeTarget wins
// ("GameSceneEase" over MainMenu), an empty one falls back to the member, and a control that is
// not interactable stops both the switch and the game mode reset.
TEST_F(GameSceneLoaderTest, GoToSceneButtonPrefersItsSafeTargetAndHonoursItsControl) {
  struct Case {
    const char* safeTarget;
    bool interactable;
    const char* expectedTarget;  // empty: the click is ignored
  };
  for (const Case& c :
       {Case{"GameSceneEase", true, "GameSceneEase"}, Case{"", true, "MainMenu"}, Case{"GameSceneEase", false, ""}}) {
    SCOPED_TRACE(c.safeTarget);
    auto* object = Engine::GameObject::Create("Go");
    // The Ref turns null once the object is destroyed, which lets the end of the loop tell whether
    // the scene change already removed it; the raw pointer could not be tested for that.
    Engine::Ref<Engine::GameObject> alive(object);
    object->AddComponent<Engine::UI::Button>()->SetInteractable(c.interactable);
    auto* button = object->AddComponent<GoToSceneButton>();
    button->safeTarget = c.safeTarget;
    button->target = Scenes::MainMenu;
    button->resetGameMode = true;
    // Starts from a mode other than 0, so a reset to 0 can be told from a click that was ignored
    // and left 3 in place.
    AnalyticsManager::SetGameMode(3);
    Engine::UI::PointerEventData click(Engine::UI::EventSystem::EnsureExists());
    button->OnPointerClick(click);
    TransitionPtr active = SceneLoaderBase::GetTransitionHandler();
    if (*c.expectedTarget) {
      ASSERT_TRUE(active);
      EXPECT_EQ(active->target_scene(), c.expectedTarget);
      EXPECT_EQ(AnalyticsManager::game_mode(), 0);
      ASSERT_TRUE(RunTransition());
      EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), c.expectedTarget);
    } else {
      EXPECT_FALSE(active);
      EXPECT_EQ(AnalyticsManager::game_mode(), 3);
    }
    if (Engine::GameObject* left = alive.Get()) Engine::Object::Destroy(left);  // a scene change took it otherwise
  }
}

TEST_F(GameSceneLoaderTest, TheBackKeyIsIgnoredDuringATransitionAndSwitchesAfterIt) {
  auto* back = AddToNewObject<SwitchBackToScene>("Back");
  // The same component is used across three transitions, so its object must outlive the scene it
  // was created in.
  Engine::Object::DontDestroyOnLoad(back->GetGameObject());
  back->target_scene = Scenes::MainMenu;
  auto& keys = Engine::InputSystem::Current().Scripted();

  SceneLoaderBase::SwitchToScene("MenuB", 0.2f);
  // One step puts the transition under way before the key goes down; 0.2 leaves enough time for
  // the press to land inside it.
  world.runtime().Step();
  keys.PressKey(Engine::KeyCode::Escape);
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");  // the press fell inside the transition

  keys.PressKey(Engine::KeyCode::Escape);
  // The press needs frames to be read and acted on. Two are enough for the switch to have begun
  // but not finished, so its target can still be read.
  world.runtime().RunFrames(2);
  ASSERT_TRUE(SceneLoaderBase::GetTransitionHandler());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
  ASSERT_TRUE(RunTransition());

  // target_scene still holds MainMenu here, so reaching GameScene proves that sceneName takes
  // precedence.
  back->sceneName = "GameScene";  // a name wins over the member
  keys.PressKey(Engine::KeyCode::Escape);
  world.runtime().RunFrames(2);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "GameScene");
  ASSERT_TRUE(RunTransition());

  back->SetEnabled(false);  // a disabled component does not react
  keys.PressKey(Engine::KeyCode::Escape);
  world.runtime().RunFrames(2);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(GameSceneLoaderTest, TheAdBreakWithoutAReadyInterstitialStillDarkensAndCallsBack) {
  int calls = 0;
  SceneLoader::SimulateTransition([&] { ++calls; }, true, 0.2f);
  // Halfway through the 0.2 transition the callback must not have run yet. By the end it has run
  // exactly once, and MenuA is still the current scene because nothing was loaded.
  world.runtime().RunFor(0.1f);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(RunTransition());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
}

TEST_F(GameSceneLoaderTest, OverridingBannerSettingsWithoutVisibilityOnlyMovesTheBanner) {
  using Position = AdsManager::AdPosition;
  auto* lifecycle = AdsManager::smallBannerLifecycle();
  ASSERT_NE(lifecycle, nullptr);
  // An empty optional means "leave visibility alone": the position changes while visibleByAPI
  // stays undefined. Passing true in the second call sets both.
  SceneLoader::OverrideBannerSettings(std::nullopt, Position::TopCenter);
  EXPECT_EQ(lifecycle->positionByAPI, Position::TopCenter);
  EXPECT_EQ(lifecycle->visibleByAPI, ADS::Core::BaseBannerLifecycle::stateNotDefined);
  SceneLoader::OverrideBannerSettings(true, Position::BottomCenter);
  EXPECT_EQ(lifecycle->positionByAPI, Position::BottomCenter);
  EXPECT_EQ(lifecycle->visibleByAPI, ADS::Core::BaseBannerLifecycle::stateVisible);
}

// The game's sleepless offer is registered with the first offers check and keeps the screen
// awake in the menu and the tower scenes only.
TEST_F(GameSceneLoaderTest, TheScreenStaysAwakeInTheMenuAndTowerScenes) {
  struct Case {
    const char* target;
    int sleepTimeout;
  };
  // Scenes that stay awake (-1) alternate with ordinary ones (60), so each step expects a
  // different timeout from the one before and a value left over from the previous scene would
  // fail.
  for (const Case& c : {Case{"GameScene", -1}, Case{"MenuB", 60}, Case{"MainMenu", -1}, Case{"MenuA", 60}}) {
    SceneLoaderBase::SwitchToScene(c.target, 0.05f);
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(Engine::Screen::SleepTimeout(), c.sleepTimeout) << c.target;
  }
  EXPECT_TRUE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>());
  // The interstitial offer is kept too; the promo offer, empty in the game, is not.
  EXPECT_TRUE(SceneLoaderBase::FindOffer<InterstitialAdsOffer>());
  EXPECT_FALSE(SceneLoaderBase::FindOffer<PremiumInterAdOffer>());
  // The count agrees with the two offers found above; the promo offer is not included in it.
  EXPECT_TRUE(log.Contains("Initialize Scene Offers count: 2"));
}
