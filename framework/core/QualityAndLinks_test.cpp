/*
 * Checks the quality menu, the link openers and the external link views against a running
 * TestWorld. Components that read their settings on activation are built on an inactive object,
 * filled in and then activated. Platform tests build a new world for each case, because the
 * platform is part of the options a runtime starts with. Results are read from the engine's side,
 * such as the quality level, the stored preference or the list of opened addresses, as well as
 * from the components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ExternalLinkComponent.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/OpenPolicyURL.h"
#include "framework/core/OpenURL.h"
#include "framework/core/OrderedGameObject.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/QualitySettingsMenu.h"

namespace {

using ORBEX::QualitySettingsMenu;

// Gives the default options with just the platform replaced.
Engine::RuntimeOptions OnPlatform(Engine::RuntimePlatform platform) {
  Engine::RuntimeOptions options;
  options.application.platform = platform;
  return options;
}

// The fixture keeps the menu's object, label and bar, so a test can close the menu and read what
// it displays.
class QualityMenuTest : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::GameObject* go = nullptr;
  Engine::UI::Text* name = nullptr;
  Engine::UI::RectTransform* bar = nullptr;

  // The object stays inactive until the label and bar are assigned, because activation runs Awake
  // and OnEnable, and OnEnable writes to both through SetLevel.
  QualitySettingsMenu* Open() {
    go = Engine::GameObject::Create("quality");
    go->SetActive(false);
    name = Engine::GameObject::Create("name")->AddComponent<Engine::UI::Text>();
    bar = Engine::UI::RectTransform::Ensure(Engine::GameObject::Create("bar"));
    auto* menu = go->AddComponent<QualitySettingsMenu>();
    menu->levelName = name;
    menu->fillProgress = bar;
    go->SetActive(true);
    return menu;
  }
};

// Steps change the label, the bar and the stored preference at once, but the engine's level only
// when the menu is disabled.
TEST_F(QualityMenuTest, StepsWithinTheLevelsAndTheEngineChangesWhenItCloses) {
  QualitySettingsMenu* menu = Open();  // four levels, the engine at "High" (2)
  // LevelCount is the highest index, so four levels give 3.
  EXPECT_EQ(menu->LevelCount(), 3);
  EXPECT_EQ(menu->TargetLevel(), 2);
  EXPECT_EQ(name->GetText(), "High");
  menu->IncreaseLevel();
  menu->IncreaseLevel();  // at the top: nothing
  EXPECT_EQ(menu->TargetLevel(), 3);
  menu->SetLevel(2);
  // Level 2 of a highest index of 3 fills two thirds of the bar.
  EXPECT_FLOAT_EQ(bar->AnchorMax().x, 2.0f / 3.0f);
  // The default of -1 is no valid level, so a missing preference cannot pass for a stored one.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("QualitySettingsLevel", -1), 2);
  // From 2 the first two calls reach 1 and 0, and the other two do nothing.
  for (int i = 0; i < 4; ++i) menu->DecreseLevel();  // stops at 0
  EXPECT_EQ(menu->TargetLevel(), 0);
  EXPECT_EQ(name->GetText(), "Low");
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2) << "unchanged while the menu is open";
  // Deactivating the object runs OnDisable, which hands level 0 to the engine with its costly
  // changes; the halved render scale is one of them.
  go->SetActive(false);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_FLOAT_EQ(Engine::QualitySettings::RenderScale(), 0.5f);
}

// With levels 0 to 3, a stored 1 is used as it is, 7 is lowered to 3 and -2 is raised to 0.
TEST_F(QualityMenuTest, ASavedLevelIsAppliedAtCreationClampedToTheLevelsThatExist) {
  struct Case {
    int saved, applied;
  };
  for (const Case& c : {Case{1, 1}, Case{7, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.saved);
    // Each round starts the engine at 2, which none of the cases expects, so the level found later
    // must come from the stored preference.
    Engine::QualitySettings::SetQualityLevel(2);
    Engine::PlayerPrefs::SetInt("QualitySettingsLevel", c.saved);
    QualitySettingsMenu* menu = Open();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.applied);
    EXPECT_FLOAT_EQ(Engine::QualitySettings::RenderScale(), 1) << "without the expensive changes";
    // OnEnable takes its level from the engine, so this also shows that Awake applied the stored
    // level first.
    EXPECT_EQ(menu->TargetLevel(), c.applied);
    Engine::Object::DestroyImmediate(go);
  }
}

// One level makes the highest index 0, and the share would be 0 / 0 without the special case in
// SetLevel.
TEST_F(QualityMenuTest, ASingleLevelShowsAFullBar) {
  // The levels are replaced before the menu opens because Awake counts them only once.
  Engine::QualitySettings::SetLevels({{"Only", 1, 0}}, 0);
  QualitySettingsMenu* menu = Open();
  EXPECT_EQ(menu->LevelCount(), 0);
  EXPECT_FLOAT_EQ(bar->AnchorMax().x, 1);
}

// The step arrows are click handlers on plain images: a click steps the level, and one on an
// arrow whose control is not interactable is ignored.
TEST_F(QualityMenuTest, TheStepArrowsAreClickHandlersThatRespectTheirControl) {
  // "Up" has no selectable control and so always reacts, while "Down" carries a Button that starts
  // out not interactable. The menu names both arrows before the file defines them, so the
  // references must be resolved across the whole scene.
  world.WriteData("scenes/Quality.json", R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Menu", "components": [{"type": "QualitySettingsMenu", "increaseLevel": "Up", "decreaseLevel": "Down"}]},
    {"name": "Up", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "PointerClickHandler"}]},
    {"name": "Down", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "interactable": false},
                                    {"type": "PointerClickHandler"}]}]})");
  Engine::Testing::LogCapture log;
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Quality"), nullptr);
  EXPECT_FALSE(log.Contains("scene Quality (")) << "every reference of the file was taken";
  auto* menu = Engine::GameObject::Find("Menu")->GetComponent<QualitySettingsMenu>();
  ASSERT_EQ(menu->TargetLevel(), 2);
  // Calls OnPointerClick and not Click, since only the former checks whether the control is
  // interactable.
  auto click = [](const char* arrow) {
    Engine::UI::PointerEventData data(Engine::UI::EventSystem::Current());
    Engine::GameObject::Find(arrow)->GetComponent<ORBEX::PointerClickHandler>()->OnPointerClick(data);
  };
  click("Up");
  EXPECT_EQ(menu->TargetLevel(), 3);
  click("Down");
  EXPECT_EQ(menu->TargetLevel(), 3) << "its button is not interactable";
  // The same arrow works as soon as its button is enabled: the control is found once, but its
  // state is asked at each click. The level goes from 3 to 2.
  Engine::GameObject::Find("Down")->GetComponent<Engine::UI::Button>()->SetInteractable(true);
  click("Down");
  EXPECT_EQ(menu->TargetLevel(), 2);
}

// Both cases set the same two addresses, so only the platform decides whether the override is
// used.
TEST(OpenURLTest, OpensTheAddressForThePlatform) {
  struct Case {
    Engine::RuntimePlatform platform;
    std::string expected;
  };
  for (const Case& c : {Case{Engine::RuntimePlatform::Android, "https://example.org/any"},
                        Case{Engine::RuntimePlatform::IPhonePlayer, "https://example.org/ios"}}) {
    Engine::Testing::TestWorld world(OnPlatform(c.platform));
    auto* link = Engine::GameObject::Create("link")->AddComponent<ORBEX::OpenURL>();
    link->URL = "https://example.org/any";
    link->overrideForIOS = "https://example.org/ios";
    link->Click();
    // The whole list is compared, so a second opened address would fail as well.
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{c.expected});
  }
}

// The Linux case expects the Android terms, which shows that a platform other than iOS falls back
// to the Android addresses.
TEST(OpenPolicyURLTest, OpensThePlatformsPolicyOrTermsAndHidesWithoutAnAddress) {
  struct Case {
    Engine::RuntimePlatform platform;
    bool terms;
    std::string expected;
  };
  const std::vector<Case> cases = {{Engine::RuntimePlatform::Android, false, "android-policy"},
                                   {Engine::RuntimePlatform::Android, true, "android-terms"},
                                   {Engine::RuntimePlatform::IPhonePlayer, false, "ios-policy"},
                                   {Engine::RuntimePlatform::IPhonePlayer, true, "ios-terms"},
                                   {Engine::RuntimePlatform::LinuxPlayer, true, "android-terms"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Engine::Testing::TestWorld world(OnPlatform(c.platform));
    // A reference to the shared settings, so the values set here are the ones the link components
    // read.
    ORBEX::ORBEXSettingsData& settings = ORBEX::ORBEXSettings::settings();
    settings.android_policy_url = "android-policy";
    settings.android_terms_url = "android-terms";
    settings.ios_policy_url = "ios-policy";
    settings.ios_terms_url = "ios-terms";
    auto* link = Engine::GameObject::Create("policy")->AddComponent<ORBEX::OpenPolicyURL>();
    link->openTermsOfUse = c.terms;
    world.runtime().RunFrames(1);
    link->Click();
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{c.expected});
    EXPECT_TRUE(link->GetGameObject()->ActiveSelf());

    // Only the policy addresses are cleared. `empty` leaves openTermsOfUse at its default and
    // still hides, so it is the address the link would open that counts, not whether some address
    // exists.
    settings.android_policy_url.clear();
    settings.ios_policy_url.clear();
    auto* empty = Engine::GameObject::Create("empty")->AddComponent<ORBEX::OpenPolicyURL>();
    world.runtime().RunFrames(1);
    EXPECT_FALSE(empty->GetGameObject()->ActiveSelf());
  }
}

// A static link is visible only while no ordinary one is: opening the store hides the banner, and
// closing the store brings it back.
TEST(ExternalLinkTest, OrdinaryLinksGoOnTopAndStaticOnesHideUnderAnyView) {
  Engine::Testing::TestWorld world;
  std::vector<std::string> seen;
  // Activation already shows the link, so is_static and both handlers must be set first or the
  // first "shown" would be missed.
  auto link = [&](const char* name, bool isStatic) {
    auto* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto* c = go->AddComponent<ORBEX::ExternalLinkComponent>();
    c->is_static = isStatic;
    c->OnExternalLinkShow().Add([&seen, name] { seen.push_back(std::string(name) + " shown"); });
    c->OnExternalLinkHide().Add([&seen, name] { seen.push_back(std::string(name) + " hidden"); });
    go->SetActive(true);
    return c;
  };
  ORBEX::ExternalLinkComponent* banner = link("banner", true);
  EXPECT_TRUE(banner->IsStatic());
  EXPECT_EQ(seen.back(), "banner shown");
  seen.clear();
  ORBEX::ExternalLinkComponent* store = link("store", false);
  // The order matters too: the new link reports itself shown before the static one reports itself
  // hidden.
  EXPECT_EQ(seen, (std::vector<std::string>{"store shown", "banner hidden"}));
  store->GetGameObject()->SetActive(false);
  EXPECT_EQ(seen.back(), "banner shown");
  banner->Show(false);
  EXPECT_EQ(seen.back(), "banner hidden");
}

}  // namespace
