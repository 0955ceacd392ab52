/*
 * Checks the diamond arithmetic and the overlay's buttons in a test world. CoinButton assembles a
 * complete button, and the coin test compares its label and the resulting balance row by row,
 * while the clamp test calls the static functions directly. The last test follows a switch
 * button's tint through two clicks.
 */
#include "game/diagnostics/DevToolsFunctionals.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/DevButton.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace DevTools {
namespace {

using GameResources::ResourceSystem;
using GameResources::ResourceType;

class DevToolsFunctionalsTest : public ::testing::Test {
 protected:
  // The resource pointer is not tested here, so the currency system has to supply diamonds in the
  // test world.
  int Diamonds() const { return ResourceSystem::GetResource(ResourceType::Diamonds)->Count(); }
  void SetDiamonds(int count) { ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(count); }
  // A coin button of the overlay with its label, as the template makes it.
  Buttons::DevChangeCoinsButton* CoinButton(int amount, Engine::UI::Text*& label) {
    Engine::GameObject* object = Engine::GameObject::Create("CoinButton");
    // The object stays inactive until amount and label are set, so the button becomes active fully
    // configured.
    object->SetActive(false);
    object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    (void)button;
    // The label goes back to the caller through the reference parameter, since the test has to
    // read its text.
    label = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Text>();
    auto* coins = object->AddComponent<Buttons::DevChangeCoinsButton>();
    coins->SetAmount(amount);
    coins->SetLabel(label);
    object->SetActive(true);
    world.runtime().RunFrames(1);
    return coins;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

TEST_F(DevToolsFunctionalsTest, CoinButtonsChangeTheDiamondsAndNeverGoBelowZero) {
  // clang-format off
  const struct Row { int amount, before, after; const char* label; } rows[] = {
      {-5,  3, 0,  "-5$"},
      {5,   0, 5,  "+5$"},
      {-5,  9, 4,  "-5$"},
      {100, 1, 101, "+100$"},
      {0,   7, 7,  "+0$"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // Each row sets its own starting balance and so does not depend on the row before. In the
    // first, 3 - 5 would be -2 and is held at 0.
    SetDiamonds(row.before);
    Engine::UI::Text* label = nullptr;
    Buttons::DevChangeCoinsButton* button = CoinButton(row.amount, label);
    EXPECT_EQ(label->GetText(), row.label);
    // The click is raised on the Button, so the row also covers the coin component's link to it
    // and not just the arithmetic.
    button->GetGameObject()->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(Diamonds(), row.after) << row.amount << " on " << row.before;
  }
}

TEST_F(DevToolsFunctionalsTest, UpdateDiamondsClampsAtZeroAndAtTheLargestAmount) {
  SetDiamonds(2);
  DevToolsFunctionals::SpendDiamonds(1000);
  EXPECT_EQ(Diamonds(), 0);
  // One below the largest int plus 10 does not fit in an int, so this row fails if the sum is
  // taken in int or left unclamped.
  SetDiamonds(std::numeric_limits<int>::max() - 1);
  DevToolsFunctionals::AddDiamonds(10);
  EXPECT_EQ(Diamonds(), std::numeric_limits<int>::max());
}

TEST_F(DevToolsFunctionalsTest, SwitchButtonsTintWhiteWhileOnAndGreyWhileOff) {
  Engine::GameObject* object = Engine::GameObject::Create("Logs");
  object->SetActive(false);
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* button = object->AddComponent<Engine::UI::Button>();
  auto* logs = object->AddComponent<Buttons::DevOrbexDebugButton>();
  logs->SetImage(image);
  object->SetActive(true);
  world.runtime().RunFrames(1);
  // A new switch button is off before any click, so the first click has to turn it on and the
  // second has to bring the grey back.
  EXPECT_EQ(image->GetColor(), Buttons::DevSwitchButton::kOff);
  button->OnClick().Invoke();
  EXPECT_TRUE(logs->State());
  EXPECT_EQ(image->GetColor(), Buttons::DevSwitchButton::kOn);
  button->OnClick().Invoke();
  EXPECT_EQ(image->GetColor(), Buttons::DevSwitchButton::kOff);
}

}  // namespace
}  // namespace DevTools
