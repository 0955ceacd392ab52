/*
 * Builds a goal by hand, presses its button and counts the logged wins and the open win windows.
 * The fixture supplies the world, the window factory and the log; MakeWinPoint wires the objects
 * in the order the components need and runs one step so that Start has subscribed before the first
 * press.
 */
#include "game/gameplay/WinPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/UiFactoryFixture.h"
#include "game/shell/WinPanel.h"

namespace Game::Scripts::Checkpoints {
namespace {

using Engine::GameObject;

class WinPointTest : public Infrastructure::WindowTests::UiFactoryFixture {
 protected:
  WinPointTest() {
    ORBEX::AnalyticsManager::OnLogEvent() += [this](const std::string& name, const ORBEX::AnalyticsManager::Fields& f) {
      // The suffix makes an event with fields differ from plain "Win", so comparing the names also
      // checks that no fields were sent.
      if (name == "Win") sent.push_back(name + (f.empty() ? "" : " with fields"));
    };
  }

  // The goal at the top: its in-world button follows the spawn point above it.
  WinPoint* MakeWinPoint() {
    GameObject* root = GameObject::Create("WinPoint");
    GameObject* spawn = GameObject::Create("Spawn");
    spawn->GetTransform()->SetParent(root->GetTransform());
    GameObject* canvas = GameObject::Create("InteractionButton");
    canvas->SetActive(false);  // wakes with its button set
    button = GameObject::Create("Button")->AddComponent<Engine::UI::Button>();
    button->GetTransform()->SetParent(canvas->GetTransform());
    auto* interaction = canvas->AddComponent<UI::InteractionButton>();
    interaction->SetButton(button);
    canvas->SetActive(true);
    auto* point = root->AddComponent<WinPoint>();
    point->SetUp(spawn->GetTransform(), interaction);
    // The fixture's own pointer keeps ownership of the factory; the empty deleter stops this
    // shared pointer from deleting it a second time.
    point->Construct(std::shared_ptr<Infrastructure::Factories::IUiFactory>(factory.get(), [](auto*) {}));
    world.runtime().Step();
    return point;
  }
  int WinWindows() { return static_cast<int>(world.runtime().FindObjectsOfType<UI::WinPanel>().size()); }

  Engine::UI::Button* button = nullptr;
  std::vector<std::string> sent;
};

}  // namespace

// Every press reports the win (without fields) and opens a window of its own.
TEST_F(WinPointTest, EveryPressReportsTheWinAndOpensAWinWindow) {
  WinPoint* point = MakeWinPoint();
  // Child 0 is the spawn object, so this tells the spawn point from the fallback to the goal's own
  // transform.
  EXPECT_EQ(point->Button()->Target(), point->GetTransform()->GetChild(0));
  button->OnClick().Invoke();
  // The window comes from a coroutine, so it is counted only after settling.
  Settle();
  EXPECT_EQ(sent, std::vector<std::string>{"Win"});
  EXPECT_EQ(WinWindows(), 1) << ::testing::PrintToString(log.Errors());
  button->OnClick().Invoke();
  Settle();
  EXPECT_EQ(sent, (std::vector<std::string>{"Win", "Win"}));
  // The first window is still open and the second press adds another, rather than reusing it.
  EXPECT_EQ(WinWindows(), 2);
}

}  // namespace Game::Scripts::Checkpoints
