// The window factory over the shipped window templates: every window is made with its
// services injected under the scene's UI root (a new root after a scene change) and
// registered by id; a panel's close button hides it; a missing template fails the task and
// is logged with its path.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIAutomation.h"
#include "game/progression/InventoryPanel.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/CheckpointButtonUI.h"
#include "game/shell/ChooseNamePanel.h"
#include "game/shell/CoffeeBreakPanel.h"
#include "game/shell/DiePanel.h"
#include "game/shell/InventoryUi.h"
#include "game/shell/RateMePanel.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/UiFactory.h"
#include "game/shell/UiFactoryFixture.h"
#include "game/shell/WinPanel.h"

using namespace Engine;
using namespace Game::Scripts::Infrastructure;
using Game::Scripts::Infrastructure::Factories::UiFactory;
namespace fs = std::filesystem;

using UiFactoryTest = Game::Scripts::Infrastructure::WindowTests::UiFactoryFixture;

TEST_F(UiFactoryTest, EveryWindowIsMadeInjectedUnderTheUiRootAndRegisteredUnderItsName) {
  struct Row {
    const char* name;
    WindowGroupId group;
    bool panel;  // starts hidden, has a frame with a title and a close button, reports its shows
    std::function<Task<BaseWindow*>(UiFactory&)> create;
  };
  // Each operation's window as its base: the task ends with the concrete class.
  auto as = [](auto operation) {
    return [operation](UiFactory& f) -> Task<BaseWindow*> {
      auto creating = (f.*operation)(nullptr);
      BaseWindow* window = co_await creating;
      co_return window;
    };
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"CharacterUi",        WindowGroupId::HUD,     false, as(&UiFactory::CreateCharacterUi)},
      {"RateMePanel",        WindowGroupId::Popup,   true,  as(&UiFactory::CreateRateMePanel)},
      {"DiePanel",           WindowGroupId::Popup,   true,  as(&UiFactory::CreateDiePanel)},
      {"WinPanel",           WindowGroupId::Popup,   true,  as(&UiFactory::CreateWinPanel)},
      {"ChooseNamePanel",    WindowGroupId::Popup,   true,  as(&UiFactory::CreateChooseNamePanel)},
      {"SettingPanel",       WindowGroupId::Popup,   true,  as(&UiFactory::CreateSettingPanel)},
      {"CoffeeBreakPanel",   WindowGroupId::Overlay, true,  as(&UiFactory::CreateCoffeeBreakPanel)},
      {"InventoryPanel",     WindowGroupId::Popup,   true,  as(&UiFactory::CreateInventoryPanel)},
      {"InventoryUi",        WindowGroupId::HUD,     false, as(&UiFactory::CreateInventoryUI)},
      {"CheckpointButtonUI", WindowGroupId::HUD,     false, as(&UiFactory::CreateCheckpointButtonUI)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.Clear();
    BaseWindow* window = Await(row.create(*factory));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << "the template loads cleanly";
    EXPECT_EQ(window->WindowId(), row.name);
    EXPECT_EQ(window->GroupId(), row.group);
    EXPECT_EQ(window->GetTransform()->Parent(), factory->GetOrCreateUiRoot());
    EXPECT_EQ(window->GetGameObject()->GetScene(), SceneManager::GetActiveScene());
    ASSERT_NE(window->GetCanvasGroup(), nullptr);
    EXPECT_EQ(window->GetGameObject()->ActiveSelf(), !row.panel);
    if (!row.panel) {
      EXPECT_TRUE(windows->IsWindowVisible(row.name));
      continue;
    }
    windows->ShowWindow(row.name);  // registered under its name
    Settle();
    EXPECT_TRUE(windows->IsWindowVisible(row.name));
    EXPECT_EQ(analytics->sent.back(), std::string("Open_panel ") + row.name) << "the sender was injected";
    std::string title;
    EXPECT_TRUE(UI::UIAutomation::ReadText(std::string("[UI]/") + row.name + "(Clone)/Frame/TitleBar/Title", title));
    EXPECT_FALSE(title.empty());
    ASSERT_TRUE(UI::UIAutomation::Click(std::string("[UI]/") + row.name + "(Clone)/Frame/Close"));
    Settle();
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf()) << "the close button hides the window";
  }
}

TEST_F(UiFactoryTest, TheFirstWindowOfASceneMakesItsUiRootAndAGivenParentIsKept) {
  CharacterUi* hud = Await(factory->CreateCharacterUi());
  ASSERT_NE(hud, nullptr);
  GameObject* root = GameObject::Find("[UI]");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetScene(), SceneManager::GetActiveScene());
  EXPECT_EQ(hud->GetTransform()->Parent(), root->GetTransform());

  auto* button = Await(factory->CreateInventoryUI(hud->GetTransform()));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetTransform()->Parent(), hud->GetTransform());
  EXPECT_NE(GameObject::Find("[UI]/CharacterUi(Clone)/InventoryUi(Clone)/Button"), nullptr);

  // The root goes with its scene; the next scene's first window makes a new one there.
  ASSERT_NE(SceneManager::LoadSceneNow("Menu"), nullptr);
  world.runtime().Step();
  EXPECT_EQ(GameObject::Find("[UI]"), nullptr);
  auto* panel = Await(factory->CreateSettingPanel());
  ASSERT_NE(panel, nullptr);
  GameObject* newRoot = GameObject::Find("[UI]");
  ASSERT_NE(newRoot, nullptr);
  EXPECT_EQ(newRoot->GetScene()->Name(), "Menu");
  EXPECT_EQ(panel->GetTransform()->Parent(), newRoot->GetTransform());
}

TEST_F(UiFactoryTest, AParentThatGoesWhileItsWindowLoadsLeavesTheWindowUnderTheUiRoot) {
  GameObject* holder = GameObject::Create("Holder");
  auto creating = factory->CreateInventoryUI(holder->GetTransform());
  Object::Destroy(holder);
  auto* button = Await(creating);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetTransform()->Parent(), factory->GetOrCreateUiRoot());
  EXPECT_TRUE(log.Contains("the parent of \"Prefabs/UI/InventoryUi\" went while it loaded"));
}

TEST_F(UiFactoryTest, TwoWindowsWithOneIdLeaveBothObjectsAndTheRegistryHoldsTheLaterOne) {
  auto* first = Await(factory->CreateDiePanel());
  auto* second = Await(factory->CreateDiePanel());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  windows->ShowWindow("DiePanel");
  Settle();
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
  EXPECT_EQ(factory->GetOrCreateUiRoot()->ChildCount(), 2);
}

TEST_F(UiFactoryTest, AMissingTemplateFailsTheTaskLogsItsPathAndRegistersNothing) {
  fs::remove(world.DataDir() / "resources" / "Prefabs" / "UI" / "WinPanel.json");
  auto creating = factory->CreateWinPanel();
  for (int frame = 0; frame < 120 && !creating.IsCompleted(); ++frame) world.runtime().Step();
  ASSERT_TRUE(creating.IsFaulted());
  EXPECT_TRUE(log.Contains("UiFactory: the window \"Prefabs/UI/WinPanel\" was not made"));
  EXPECT_TRUE(windows->IsAnyWindowShowed());
  windows->ShowWindow("WinPanel");
  EXPECT_EQ(GameObject::Find("[UI]"), nullptr) << "no root is made for a window that failed";
}

// Every text key of the window templates has its text in both shipped languages.
TEST(WindowTemplates, EveryTitleKeyIsInTheEnglishAndRussianTables) {
  const fs::path resources = fs::path(TC_SOURCE_DIR) / "data" / "resources";
  auto read = [](const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  };
  const nlohmann::json englishTable = read(resources / "LanguageText" / "Textenglish.json");
  const nlohmann::json russianTable = read(resources / "LanguageText" / "Textrussian.json");
  std::set<std::string> english, russian;
  for (const auto& entry : englishTable["data"]) english.insert(entry["key"].get<std::string>());
  for (const auto& entry : russianTable["data"]) russian.insert(entry["key"].get<std::string>());
  int keys = 0;
  for (const auto& file : fs::directory_iterator(resources / "Prefabs" / "UI")) {
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
      if (node.is_object() && node.contains("text_key")) {
        const std::string key = node["text_key"];
        ++keys;
        EXPECT_TRUE(english.contains(key)) << file.path().filename() << ": " << key;
        EXPECT_TRUE(russian.contains(key)) << file.path().filename() << ": " << key;
      }
      if (node.is_structured())
        for (const auto& child : node) visit(child);
    };
    const nlohmann::json document = read(file.path());
    visit(document);
  }
  EXPECT_GE(keys, 9) << "every panel's title and every HUD button's label";
}
