// Escape asks whether to quit: the question is a warning panel below the fade and above the
// ordered views; Escape again, cancel and the background close it, accept quits.
#include "framework/core/QuitMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PanelTestFixture.h"
#include "framework/core/WarningPanel.h"

using namespace ORBEX;

namespace {

constexpr const char* kPanelPath = "ServiceContainer/ServiceCanvas/WarningPanel(Clone)";

class QuitMenuTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  void SetUp() override {
    PanelTestFixture::SetUp();
    menu = Engine::GameObject::Create("Quit")->AddComponent<QuitMenu>();
  }
  void PressEscape() {
    Engine::InputSystem::Current().Scripted().PressKey(Engine::KeyCode::Escape);
    Frames(3);
  }
  QuitMenu* menu = nullptr;
};

TEST_F(QuitMenuTest, EscapeOpensTheQuestionAndEscapeAgainClosesIt) {
  PressEscape();
  Engine::Ref<WarningPanel> panel = menu->Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(WarningPanel::Current(), panel.Get());
  EXPECT_EQ(panel->GetTransform()->Find("Window/Message")->GetGameObject()->GetComponent<Engine::UI::Text>()->GetText(),
            "Do you want to quit ?");
  EXPECT_EQ(panel->GetTransform()->GetSiblingIndex(), 0);  // below the fade
  EXPECT_TRUE(OrderedViewsManager::topNode()->Equals(panel.Get()));
  PressEscape();
  EXPECT_TRUE(panel->IsDisposed());
  PressEscape();  // while the old one fades out, Escape asks afresh
  EXPECT_NE(menu->Panel(), panel.Get());
  EXPECT_FALSE(Engine::Application::IsQuitting());
}

TEST_F(QuitMenuTest, EveryWayOutOfTheQuestionButAcceptKeepsTheGameRunning) {
  struct Row {
    const char* tap;  // a part of the panel, or nullptr for the background
    bool quits;
  };
  const Row rows[] = {{"/Window/Buttons/Cancel", false}, {nullptr, false}, {"/Window/Buttons/Accept", true}};
  for (const Row& row : rows) {
    menu->ShowQuitDialogue();
    Engine::Ref<WarningPanel> panel = menu->Panel();
    if (row.tap) ASSERT_TRUE(Tap(std::string(kPanelPath) + row.tap)) << row.tap;
    else TapAt({20, 20});
    EXPECT_EQ(panel->IsDisposed(), !row.quits) << (row.tap ? row.tap : "background");
    EXPECT_EQ(Engine::Application::IsQuitting(), row.quits) << (row.tap ? row.tap : "background");
    if (row.quits) break;  // the run is over
    menu->HideDialogue();
    RunFor(1);
    EXPECT_FALSE(panel);
  }
}

}  // namespace
