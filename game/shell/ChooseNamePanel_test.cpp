/*
 * Drives the name prompt through its field, button and submit method, and collects what
 * OnEnteredName sends. It covers both the rule that enables the button and the absence of that
 * rule on a submit.
 */
#include "game/shell/ChooseNamePanel.h"

#include <gtest/gtest.h>

#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::ChooseNamePanel;

class NamePrompt : public LevelPanelsFixture {};

TEST_F(NamePrompt, TheButtonTakesOnlyTextWithLettersWhileASubmitSendsAnyText) {
  ChooseNamePanel* panel = Await(factory->CreateChooseNamePanel());
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> entered;
  panel->OnEnteredName().Add(
      Engine::Delegate<void(const std::string&)>([&entered](const std::string& name) { entered.push_back(name); }));
  panel->Show();
  Run(0.5f);
  EXPECT_FALSE(panel->OkButton()->Interactable()) << "the button starts off";
  // clang-format off
  const std::pair<const char*, bool> rows[] = {{"   ", false}, {"\t", false}, {"A", true}, {" Ann ", true}, {"", false}};
  // clang-format on
  for (const auto& [text, pressable] : rows) {
    // Setting the text reaches OnValueChanged, so the button's state can be checked at once. The
    // closing empty row shows that it also switches off again.
    panel->InputField()->SetText(text);
    EXPECT_EQ(panel->OkButton()->Interactable(), pressable) << '"' << text << '"';
  }
  panel->InputField()->SetText("Ann");
  panel->OkButton()->OnClick().Invoke();
  // Blanks would keep the button off, yet OnSubmit passes them on unchanged.
  panel->OnSubmit("  ");
  EXPECT_EQ(entered, (std::vector<std::string>{"Ann", "  "}));
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
