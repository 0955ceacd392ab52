// The inventory window's toggle over the real window factory and the shipped template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progression/CollectionTestRig.h"
#include "game/progression/InventoryPanel.h"
#include "game/progression/InventoryService.h"
#include "game/shell/UiFactoryFixture.h"

using namespace Game::Scripts::Infrastructure;
using CollectionTests::CollectionRig;

namespace {

class InventoryToggle : public WindowTests::UiFactoryFixture, public CollectionRig {
 public:
  std::shared_ptr<Factories::UiFactory> uiFactory = std::make_shared<Factories::UiFactory>(
      std::make_shared<AssetProvider>(Engine::ProjectContext::Get().Container().Resolve<Engine::DiContainer>()),
      windows);
  std::shared_ptr<InventoryService> inventory = MakeInventory(uiFactory);
  std::vector<std::string> handled;

  void SetUp() override {
    UiFactoryFixture::SetUp();
    inventory->AddOnInventoryPanelHandle([this](bool open) { handled.push_back(open ? "open" : "closed"); });
  }
  void Press() {
    input->Press(InventoryService::kInventoryButton);
    world.runtime().Step();
  }
  // The inventory windows under the active scene's UI root.
  int Windows() {
    Engine::Transform* root = uiFactory->GetOrCreateUiRoot();
    int count = 0;
    for (int i = 0; i < root->ChildCount(); ++i)
      count += root->GetChild(i)->GetGameObject()->GetComponent<Game::Scripts::UI::Inventory::InventoryPanel>() !=
               nullptr;
    return count;
  }
};

}  // namespace

// A press opens the window, the next closes it, the one after opens the same window again;
// other buttons do nothing.
TEST_F(InventoryToggle, TheInventoryButtonOpensAndClosesOneWindow) {
  input->Press("jump");
  input->Press("inventory");
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(Windows(), 0);

  // clang-format off
  struct Row { const char* what; bool open; std::vector<std::string> handled; };
  const Row rows[] = {
      {"first press",  true,  {"open"}},
      {"second press", false, {"open", "closed"}},
      {"third press",  true,  {"open", "closed", "open"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Press();
    world.runtime().RunFor(0.5f);  // made, and faded in or out
    EXPECT_EQ(inventory->IsInventoryPanelOpen(), row.open);
    EXPECT_EQ(windows->IsWindowVisible("InventoryPanel"), row.open);
    EXPECT_EQ(handled, row.handled);
    EXPECT_EQ(Windows(), 1);
  }
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

// The window's own close button closes it as the toggle does; the next press opens it again.
TEST_F(InventoryToggle, TheCloseButtonClosesAsTheButtonWould) {
  Press();
  world.runtime().RunFor(0.5f);
  ASSERT_TRUE(inventory->IsInventoryPanelOpen());
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/InventoryPanel(Clone)/Frame/Close"));
  Settle();
  EXPECT_FALSE(inventory->IsInventoryPanelOpen());
  EXPECT_EQ(handled, (std::vector<std::string>{"open", "closed"}));
  Press();
  world.runtime().RunFor(0.5f);
  EXPECT_TRUE(inventory->IsInventoryPanelOpen());
  EXPECT_EQ(Windows(), 1);
}

// A second press while the window is still being made (a quick double tap) must not make a
// second window that nothing can close.
TEST_F(InventoryToggle, APressWhileTheWindowIsBeingMadeMakesNoSecondWindow) {
  input->Press(InventoryService::kInventoryButton);
  input->Press(InventoryService::kInventoryButton);  // the same frame, before the template loads
  Press();                                           // and the next one
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(Windows(), 1);
  EXPECT_TRUE(inventory->IsInventoryPanelOpen());
  EXPECT_EQ(handled, (std::vector<std::string>{"open"}));
  Press();
  world.runtime().RunFor(0.5f);
  EXPECT_FALSE(inventory->IsInventoryPanelOpen()) << "the press after the opening closes it";
}

// The open window goes with its level; the first press in the next level opens a new one.
TEST_F(InventoryToggle, TheFirstPressAfterALevelChangeOpensANewWindow) {
  Press();
  world.runtime().RunFor(0.5f);
  ASSERT_TRUE(inventory->IsInventoryPanelOpen());
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Menu"), nullptr);
  world.runtime().Step();
  EXPECT_FALSE(inventory->IsInventoryPanelOpen());

  Press();
  world.runtime().RunFor(0.5f);
  EXPECT_TRUE(inventory->IsInventoryPanelOpen());
  EXPECT_EQ(Windows(), 1);
  EXPECT_EQ(handled, (std::vector<std::string>{"open", "open"}));
}

// A window that cannot be made leaves the toggle free for the next press.
TEST_F(InventoryToggle, AWindowThatCannotBeMadeIsLoggedAndTheNextPressTriesAgain) {
  const auto path = world.DataDir() / "resources" / "Prefabs" / "UI" / "InventoryPanel.json";
  const std::string kept = [&] {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  std::filesystem::remove(path);
  Press();
  world.runtime().RunFor(0.5f);
  EXPECT_FALSE(inventory->IsInventoryPanelOpen());
  EXPECT_TRUE(log.Contains("the inventory window could not be made"));

  world.WriteData("resources/Prefabs/UI/InventoryPanel.json", kept);
  Press();
  world.runtime().RunFor(0.5f);
  EXPECT_TRUE(inventory->IsInventoryPanelOpen());
}
